// The in-level screens no flow shows, and the development readouts: what their buttons answer, the time format,
// the placeholder strip's bookkeeping and the frame-rate sampling; and a spare dialog added to be built on first use.
#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "kit/BuildFlags.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/level/UIDebugFramerate.h"
#include "ui/level/UIDebugMistakeState.h"
#include "ui/level/UIGameBlockScroll.h"
#include "ui/level/UIHardLevelDialog.h"
#include "ui/level/UIHint.h"
#include "ui/level/UIQuitDialog.h"

#include <algorithm>
#include <vector>

namespace UiTest {
namespace {

using namespace Game::UI;

// Reaches the parts of a screen by object name alone, wherever they sit below it, so the tests do
// not depend on the nesting.
class SpareScreens : public ScreenFixture {
protected:
    // Hidden objects are searched too, which lets a test ask whether a named part is inactive. The
    // first match wins, only objects with a RectTransform are found, and a missing name throws
    // with that name in the message.
    static Engine::GameObject& Named(Engine::Component& screen, const std::string& name) {
        for (auto* rect : screen.GameObject().GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GameObject().Name() == name)
                return rect->GameObject();
        throw std::runtime_error("no " + name);
    }
    // The named object must carry the Label itself; the pointer is used unchecked.
    static std::string TextOf(Engine::Component& screen, const std::string& name) {
        return Named(screen, name).GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(SpareScreens, TheHardLevelOfferWritesItsTimeAndStartsFromShowAgain) {
    UIHardLevelDialog& dialog = AddScreen<UIHardLevelDialog>(Scene());
    Frame();
    // The fraction is dropped, not rounded: 90.7 seconds is one minute and 30, where rounding
    // would give 1:31. Seconds are padded to two digits.
    EXPECT_EQ(UIHardLevelDialog::FormatTime(90.7f), "1:30");
    EXPECT_EQ(UIHardLevelDialog::FormatTime(5), "0:05");
    using R = UIHardLevelDialog::ResultType;
    // One dialog serves all three rounds, so each Show has to put the result back to R::Show;
    // otherwise the answer of the round before would still stand.
    for (const auto& [button, answer] : {std::pair{"Play", R::Play}, {"Skip", R::Skip}, {"Close", R::Close}}) {
        dialog.Show(90.7f);
        Seconds(0.4);
        EXPECT_EQ(dialog.Result(), R::Show);
        EXPECT_EQ(TextOf(dialog, "Time"), "1:30");
        Tap(Named(dialog, button));
        EXPECT_EQ(dialog.Result(), answer) << button;
        dialog.Hide();
        Seconds(0.4);
    }
}

TEST_F(SpareScreens, TheQuitQuestionAnswersRetryOrQuit) {
    UIQuitDialog& dialog = AddScreen<UIQuitDialog>(Scene());
    Frame();
    using R = UIQuitDialog::ResultType;
    // The same dialog is shown twice, and the 0.4 seconds after Hide let it finish closing before
    // it is shown again.
    for (const auto& [button, answer] : {std::pair{"Retry", R::Retry}, {"Quit", R::Quit}}) {
        dialog.Show();
        Seconds(0.4);
        EXPECT_EQ(dialog.Result(), R::Show);
        Tap(Named(dialog, button));
        EXPECT_EQ(dialog.Result(), answer) << button;
        dialog.Hide();
        Seconds(0.4);
    }
}

// Until a flow asks, only the root canvas stands, so a canvas of the same order added after it still draws above it.
TEST_F(SpareScreens, AQuestionAddedLaterIsBuiltOnceWhenFirstAskedAndAnswersAsOneBuiltAtOnce) {
    AddScreenLater<UIQuitDialog>(Scene());
    UIHardLevelDialog& after = AddScreen<UIHardLevelDialog>(Scene());
    Frames(3);
    // The search goes through the scene and not through Instance(), because asking for the
    // instance is what builds the dialog.
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<UIQuitDialog>(true), nullptr) << "not built before it is asked";
    const std::vector<Engine::GameObject*> roots = Scene().Roots();
    ASSERT_EQ(roots.front()->Name(), UIQuitDialog::ScreenName);
    EXPECT_EQ(roots.front()->Transform().ChildCount(), 0);

    // This first request builds the dialog. The second one below must return the same object.
    UIQuitDialog* dialog = UIQuitDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(&dialog->GameObject(), roots.front()) << "built into the root made at the start";
    EXPECT_EQ(UIQuitDialog::Instance(), dialog);
    EXPECT_EQ(Scene().FindObjectsOfType<UIQuitDialog>(true).size(), 1U) << "built once";
    dialog->Show();
    Seconds(0.4);
    const std::vector<Engine::Canvas*> sorted = Engine::Canvas::Sorted();
    // Gives a screen's position in the sorted list of canvases; a smaller number is drawn earlier
    // and so lies further below.
    const auto at = [&](const Engine::Component& screen) {
        return std::ranges::find(sorted, screen.GameObject().GetComponent<Engine::Canvas>()) - sorted.begin();
    };
    EXPECT_LT(at(*dialog), at(after)) << "it keeps its place among the dialogs";
    Tap(Named(*dialog, "Quit"));
    EXPECT_EQ(dialog->Result(), UIQuitDialog::ResultType::Quit);
}

TEST_F(SpareScreens, APendingBuildOfAnUnloadedSceneDoesNothingAndTheNextLoadBuildsItsOwn) {
    AddScreenLater<UIQuitDialog>(Scene());
    Frame();
    Engine::SceneManager::LoadNow("Game");
    // Asking for the instance would build a pending dialog, so a null here shows that the request
    // went away with its scene.
    EXPECT_EQ(UIQuitDialog::Instance(), nullptr);
    EXPECT_TRUE(Scene().Objects().empty()) << "nothing built into the new scene";

    // A new request in the new scene works as usual, and the dialog has to belong to this scene
    // and sit on its first object.
    AddScreenLater<UIQuitDialog>(Scene());
    UIQuitDialog* dialog = UIQuitDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(&dialog->GameObject().Scene(), &Scene());
    EXPECT_EQ(Scene().Objects().front().get(), &dialog->GameObject()) << "the last load's root, and only it";
}

TEST_F(SpareScreens, TheHintWidgetStartsOffShowsItsCountAndLetsPointersThroughOnceHidden) {
    UIHint& hint = AddScreen<UIHint>(Scene());
    Frame();
    EXPECT_FALSE(hint.GameObject().ActiveSelf());
    int clicks = 0;
    hint.OnClick().Subscribe(hint, [&] { ++clicks; });
    hint.Show(3);
    Seconds(0.4);
    EXPECT_EQ(TextOf(hint, "Num"), "3");
    EXPECT_FALSE(Named(hint, "Lock.svg").ActiveSelf());
    Tap(Named(hint, "Button"));
    EXPECT_EQ(clicks, 1);
    hint.Hide();
    Seconds(0.4);
    // After Hide the object is still active, so its active state cannot tell that the hint is
    // gone. What counts is that its button no longer takes pointers.
    EXPECT_TRUE(hint.GameObject().ActiveSelf()) << "hiding only fades it";
    EXPECT_FALSE(Hittable(Named(hint, "Button")));
}

TEST_F(SpareScreens, TheStripMakesPlaceholdersOnDemandAndRefusesOnesItHasNot) {
    UIGameBlockScroll& strip = AddScreen<UIGameBlockScroll>(Scene());
    Frame();
    EXPECT_FALSE(strip.GameObject().ActiveSelf()) << "it starts hidden";
    strip.Show(false);
    strip.PrepareTraceUI(6);
    std::vector<Engine::RectTransform*> placed;
    for (int k = 0; k < 6; ++k)
        placed.push_back(&strip.SetupAndGetTraceUI(k, 2, 120));
    // Two cells at 120 each make 240, used for both width and height.
    EXPECT_EQ(placed[0]->SizeDelta(), glm::vec2(240));
    // With six prepared, the valid indices are 0 to 5.
    EXPECT_THROW(strip.SetupAndGetTraceUI(6, 2, 120), std::out_of_range);
    // Preparing fewer switches the surplus off without destroying it. The pointers in placed stay
    // usable, and placed[5] is the scroll target further down.
    strip.PrepareTraceUI(2);
    EXPECT_FALSE(placed[5]->GameObject().ActiveSelf());
    EXPECT_TRUE(placed[1]->GameObject().ActiveSelf());

    // Six wide placeholders outgrow the view: the last one eases the strip to its right end.
    strip.PrepareTraceUI(6);
    for (int k = 0; k < 6; ++k)
        strip.SetupAndGetTraceUI(k, 2, 120);
    // The layout is rebuilt and a frame passes before scrolling, so the target already has its
    // final place. Six placeholders of 240 take at least 1440.
    strip.RebuildLayout();
    Frame();
    std::optional<glm::vec2> heard;
    // The callback is dropped after its first call, which is why it must be empty once the strip
    // has moved.
    strip.OnScrollOnce = [&](glm::vec2 position) { heard = position; };
    strip.ScrollToTarget(*placed[5]);
    Seconds(0.5);
    EXPECT_TRUE(heard.has_value()) << "a scroll movement is heard once";
    EXPECT_FALSE(strip.OnScrollOnce);

    Engine::GameObject& stray = Scene().CreateObject("Stray");
    // A target outside the strip's content is reported as an error and does not throw. The
    // expected entry is removed from the list once it has been checked.
    strip.ScrollToTarget(stray.AddComponent<Engine::RectTransform>());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Target not found in ScrollRect content.");
    errors.clear();
}

TEST_F(SpareScreens, TheReadoutsShowOnlyInDevelopmentBuildsAndSampleEveryHalfSecond) {
    // The flag is set before each readout is added, because that is when a readout decides whether
    // to show. The scene load in between removes the hidden one.
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
    EXPECT_FALSE(AddScreen<UIDebugMistakeState>(Scene()).GameObject().ActiveSelf());
    Engine::SceneManager::LoadNow("Game");
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    UIDebugFramerate& fps = AddScreen<UIDebugFramerate>(Scene());
    UIDebugMistakeState& mistakes = AddScreen<UIDebugMistakeState>(Scene());
    Frame();
    EXPECT_TRUE(fps.GameObject().ActiveSelf());
    mistakes.SetMistake(3, 5);
    mistakes.SetStalemate(2);
    mistakes.SetProbability(40);
    EXPECT_EQ(TextOf(mistakes, "Mistake"), "3/5");
    EXPECT_EQ(TextOf(mistakes, "Stalemate"), "2");
    EXPECT_EQ(TextOf(mistakes, "Probability"), "40%");
    EXPECT_EQ(TextOf(fps, "Fps"), "");
    // Frames run at 30 a second, so half a second is about 15. One has passed already, and after
    // 14 more the readout is still empty; two more take it past the mark and it writes its first
    // sample.
    Frames(14);
    EXPECT_EQ(TextOf(fps, "Fps"), "") << "not yet half a second";
    Frames(2);
    EXPECT_EQ(TextOf(fps, "Fps"), "FPS: 30.0");
    int resolves = 0;
    fps.OnResolve().Subscribe(fps, [&] { ++resolves; });
    Tap(Named(fps, "Resolve"));
    EXPECT_EQ(resolves, 1);
    // The flag is static and outlives the test, so it is put back for the ones that follow.
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
}

} // namespace
} // namespace UiTest
