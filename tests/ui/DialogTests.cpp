/*
 * Checks how the shared dialog widget shows, hides, blocks pointers and passes on the back key,
 * and then that three of the game's own dialogs leave that key unanswered. The first fixture
 * stacks a dialog over a HUD button and counts the clicks on each side, so a press that gets
 * through to the wrong layer shows up in a counter. IsShow is read right after a call, while the
 * card and what can be hit are mostly read some frames later, when the animation has ended.
 */
#include "services/economy/LocalDate.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/SortingOrder.h"
#include "ui/house/UIStorage.h"
#include "ui/hub/UIDailyChallenge.h"
#include "ui/hub/UIStepReward.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <functional>

namespace UiTest {
namespace {

using namespace Game::UI;

// A button on the screen behind the dialog, and a dialog with a button of its own.
class DialogTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The HUD is a screen of its own with its own sorting order, so that only the dialog's
        // cover can keep pointers from this button.
        Engine::GameObject& hud = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        behind = &Layout::Button(hud, "Behind", {.place = Layout::Center({600, 170}, {0, -300})}).button;
        behind->OnClickWithInterval().Subscribe(*behind, [this] { ++behindClicks; });
        Engine::GameObject& screen = Layout::Screen(Scene(), "Dialog screen", SortingOrder::Dialog);
        const Layout::DialogParts parts = Layout::Dialog(screen, {860, 900}, "LEVEL");
        dialog = &parts.dialog;
        card = &parts.card;
        // A child of the card, so it appears, scales and disappears with it.
        ok = &Layout::Button(parts.card, "Ok", {.place = Layout::Bottom({600, 170}, {0, 80})}).button;
        ok->OnClickWithInterval().Subscribe(*ok, [this] { ++okClicks; });
        Frame();
    }

    // These point to objects in the test's scene, set anew by SetUp; nothing here deletes them.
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
        // Each pass has to start from a hidden dialog, or the second and third show would find it
        // already up and prove nothing.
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
        // The state flips within the call, for both ways to hide. The card itself gets 8 more
        // frames to go, which leaves Hide time for its animation.
        EXPECT_FALSE(dialog->IsShow());
        Frames(8);
        EXPECT_FALSE(card->ActiveInHierarchy());
        EXPECT_TRUE(Hittable(behind->GameObject()));
    }
}

TEST_F(DialogTest, ADialogOnItsWayOutTakesNoMorePresses) {
    dialog->Show();
    Frames(8);
    // Taken while the dialog is fully up, as the button may move or shrink once it closes.
    const glm::vec2 at = ScreenPoint(ok->GameObject());
    Pointer(at, true);
    // No frame runs between the press and this call, so the press is handled by a dialog already
    // on its way out. The release follows one frame later and must not complete a click either.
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
    // Nothing is open to close here. Were the request kept, it would strike after the Show below,
    // and the 8 frames give it time to do so.
    dialog->Hide();
    Frame();
    dialog->Show();
    Frames(8);
    EXPECT_TRUE(card->ActiveInHierarchy());
}

TEST_F(DialogTest, TheBackKeyReachesSubscribersOnlyWhileShown) {
    int backs = 0;
    dialog->OnBackClicked().Subscribe(*dialog, [&] { ++backs; });
    // Down and up fall in separate frames, so each call is one complete press and the next one
    // starts from a released key.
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
    // Pressed straight after Hide with no frame between, so a dialog that is still closing must
    // already ignore the key. Of the three presses only the middle one counts.
    back();
    EXPECT_EQ(backs, 1);
}

// The back key is the system's: the game's own dialogs keep their answer to their buttons, and stay open.
class BackKey : public ScreenFixture {};

TEST_F(BackKey, NoDialogOfTheGameAnswersIt) {
    UIStorage& storage = AddScreen<UIStorage>(Scene());
    UIDailyChallenge& calendar = AddScreen<UIDailyChallenge>(Scene());
    UIStepReward& ladder = AddScreen<UIStepReward>(Scene());
    Frame();
    // Each row pairs a game dialog with its way to show, a test whether it has a result yet, and
    // the dialog widget inside it.
    const struct {
        const char* name;
        std::function<void()> show;
        std::function<bool()> answered;
        UISimpleDialog& dialog;
    } cases[] = {
        {"storage", [&] { storage.Show({}); }, [&] { return storage.Result() != UIStorage::ResultType::None; },
         *storage.GameObject().GetComponentInChildren<UISimpleDialog>()},
        {"calendar", [&] { calendar.Show(Game::LocalDate::FromDate(2026, 3, 10, 12), 0, 0, {}, 10); },
         [&] { return calendar.Result() != UIDailyChallenge::ResultType::None; },
         *calendar.GameObject().GetComponentInChildren<UISimpleDialog>()},
        {"step reward", [&] { ladder.Show(1, 0, 0); },
         [&] { return ladder.Result() != UIStepReward::ResultType::None; },
         *ladder.GameObject().GetComponentInChildren<UISimpleDialog>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        Frames(10);
        Engine::Input::QueueKeyDown(Engine::Key::Back);
        Frame();
        Engine::Input::QueueKeyUp(Engine::Key::Back);
        Frames(2);
        // Both checks are needed: a dialog could set a result and stay open, or close without
        // setting one.
        EXPECT_FALSE(c.answered());
        EXPECT_TRUE(c.dialog.IsShow());
        // Clears the screen at once, so that the next case's key press meets only its own dialog.
        c.dialog.HideImmediately();
        Frame();
    }
}

// The value comes from the screen SetUp built the dialog on; the dialog is never given an order
// itself.
TEST_F(DialogTest, ReportsTheSortingOrderOfItsCanvas) { EXPECT_EQ(dialog->SortingOrder(), SortingOrder::Dialog); }

} // namespace
} // namespace UiTest
