#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace UiTest {
namespace {

using namespace Game::UI;

// A button on the screen behind the dialog, and a dialog with a button of its own.
class DialogTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::GameObject& hud = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        behind = &Layout::Button(hud, "Behind", {.place = Layout::Center({600, 170}, {0, -300})}).button;
        behind->OnClickWithInterval().Subscribe(*behind, [this] { ++behindClicks; });
        Engine::GameObject& screen = Layout::Screen(Scene(), "Dialog screen", SortingOrder::Dialog);
        const Layout::DialogParts parts = Layout::Dialog(screen, {860, 900}, "LEVEL");
        dialog = &parts.dialog;
        card = &parts.card;
        ok = &Layout::Button(parts.card, "Ok", {.place = Layout::Bottom({600, 170}, {0, 80})}).button;
        ok->OnClickWithInterval().Subscribe(*ok, [this] { ++okClicks; });
        Frame();
    }

    UIAppButton* behind = nullptr;
    UIAppButton* ok = nullptr;
    UISimpleDialog* dialog = nullptr;
    Engine::GameObject* card = nullptr;
    int behindClicks = 0;
    int okClicks = 0;
};

TEST_F(DialogTest, StartsHiddenAndLetsPointersThrough) {
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_FALSE(card->ActiveInHierarchy());
    Tap(behind->GameObject());
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(DialogTest, EveryShowIsUpAtOnceAndCoversWhatLiesBehind) {
    for (void (UISimpleDialog::*show)() :
         {&UISimpleDialog::Show, &UISimpleDialog::ShowImmediately, &UISimpleDialog::ShowScaling}) {
        dialog->HideImmediately();
        Frame();
        (dialog->*show)();
        EXPECT_TRUE(dialog->IsShow());
        EXPECT_TRUE(card->ActiveInHierarchy()) << "shown in the frame it was asked for";
        Frames(8); // 0.27 s: the pop-in is over
        EXPECT_NEAR(card->Transform().LocalScale().x, 1.0f, 1e-4f);
        EXPECT_FALSE(Hittable(behind->GameObject())) << "the dim covers the screen behind";
        EXPECT_TRUE(Hittable(ok->GameObject()));
    }
    Tap(behind->GameObject());
    Tap(ok->GameObject());
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(okClicks, 1);
}

TEST_F(DialogTest, AfterEitherHideItIsGoneAndTakesNoPointers) {
    for (void (UISimpleDialog::*hide)() : {&UISimpleDialog::Hide, &UISimpleDialog::HideImmediately}) {
        dialog->Show();
        Frames(8);
        (dialog->*hide)();
        EXPECT_FALSE(dialog->IsShow());
        Frames(8);
        EXPECT_FALSE(card->ActiveInHierarchy());
        EXPECT_TRUE(Hittable(behind->GameObject()));
    }
}

TEST_F(DialogTest, ADialogOnItsWayOutTakesNoMorePresses) {
    dialog->Show();
    Frames(8);
    const glm::vec2 at = ScreenPoint(ok->GameObject());
    Pointer(at, true);
    dialog->Hide();
    Frame();
    Pointer(at, false);
    Frame();
    EXPECT_EQ(okClicks, 0);
    dialog->Show();
    Frames(8);
    Tap(ok->GameObject());
    EXPECT_EQ(okClicks, 1) << "shown again, it answers again";
}

TEST_F(DialogTest, AHideOfAHiddenDialogDoesNotCloseItsNextShow) {
    dialog->Hide();
    Frame();
    dialog->Show();
    Frames(8);
    EXPECT_TRUE(card->ActiveInHierarchy());
}

TEST_F(DialogTest, TheBackKeyReachesSubscribersOnlyWhileShown) {
    int backs = 0;
    dialog->OnBackClicked().Subscribe(*dialog, [&] { ++backs; });
    const auto back = [this] {
        Engine::Input::QueueKeyDown(Engine::Key::Back);
        Frame();
        Engine::Input::QueueKeyUp(Engine::Key::Back);
        Frame();
    };
    back();
    dialog->Show();
    back();
    dialog->Hide();
    back();
    EXPECT_EQ(backs, 1);
}

TEST_F(DialogTest, ReportsTheSortingOrderOfItsCanvas) { EXPECT_EQ(dialog->SortingOrder(), SortingOrder::Dialog); }

} // namespace
} // namespace UiTest
