// The failure dialogs, the life question and the settings drawn over a paper stand-in for the board, to
// failure-*.png beside the tests, for holding beside the reference look.
#include "engine/canvas/Image.h"
#include "kit/BuildFlags.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/Screenshot.h"
#include "ui/SortingOrder.h"
#include "ui/failure/UIBombExploded.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/failure/UITimeUp.h"
#include "ui/level/UIDebugFramerate.h"
#include "ui/level/UIDebugMistakeState.h"
#include "ui/level/UIGameBlockScroll.h"
#include "ui/level/UIHardLevelDialog.h"
#include "ui/level/UIHint.h"
#include "ui/level/UIHintDialog.h"
#include "ui/level/UIQuitDialog.h"
#include "ui/setting/UISetting.h"

#include <fmt/format.h>

namespace UiTest {
namespace {

using namespace Game::UI;

// Opens a drawing context, lays a paper-coloured screen at the back, and draws each dialog over it
// at two sizes. The tests show a screen, call DrawBoth with a name for the picture, and hide the
// screen before the next one. They check only that a picture could be drawn, the look itself is
// left to the eye.
class FailureRender : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::string error;
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does.
        // Close is therefore also called on a screenshot that did not open.
        if (!shot.Open(error))
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        // Five below the HUD's order, so that screens at the HUD's order or above are drawn over
        // the paper.
        Engine::GameObject& behind = Layout::Screen(Scene(), "Board", SortingOrder::Hud - 5);
        Layout::Fill(behind, "Paper").AddComponent<Engine::Image>().SetColor(Theme::Color(Theme::Palette::Paper));
    }
    void TearDown() override {
        shot.Close();
        ScreenFixture::TearDown();
    }
    // The half second lets the shown screen settle and the one hidden just before it leave. Both
    // sizes have the ratio 9 to 16, so the layout should match. The name bomb gives
    // failure-bomb-540x960.png and failure-bomb-1080x1920.png.
    void DrawBoth(const std::string& name) {
        Seconds(0.5);
        for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)})
            EXPECT_TRUE(shot.Draw(size, fmt::format("failure-{}-{}x{}.png", name, size.x, size.y)));
    }
    Screenshot shot;
};

TEST_F(FailureRender, EachDialogAsThePlayerMeetsIt) {
    UITimeUp& timeUp = AddScreen<UITimeUp>(Scene());
    UIBombExploded& bomb = AddScreen<UIBombExploded>(Scene());
    UILifeConsume& life = AddScreen<UILifeConsume>(Scene());
    UISetting& setting = AddScreen<UISetting>(Scene());
    Frame();
    timeUp.Show();
    DrawBoth("time-up");
    timeUp.Hide();
    bomb.Show();
    DrawBoth("bomb");
    bomb.Hide();
    life.Show(Game::GameMode::Level, 14, UILifeConsume::Type::Failed, false);
    DrawBoth("life-failed");
    // The open dialog is shown again with another question, without a Hide between.
    life.Show(Game::GameMode::Level, 14, UILifeConsume::Type::Leave, true);
    DrawBoth("life-leave-unlimited");
    life.Hide();
    setting.Show(true, true, true);
    DrawBoth("setting-level");
    setting.Hide();
    // The same dialog comes back next, so its hide gets time to end first. Elsewhere DrawBoth's
    // own wait is enough.
    Seconds(0.5);
    setting.Show(false, false, false);
    DrawBoth("setting-home");
}

TEST_F(FailureRender, TheSpareInLevelScreensAndTheReadouts) {
    UIHardLevelDialog& hard = AddScreen<UIHardLevelDialog>(Scene());
    UIQuitDialog& quit = AddScreen<UIQuitDialog>(Scene());
    UIHintDialog& hintOffer = AddScreen<UIHintDialog>(Scene());
    // The flag is global: it is set before the two readouts are added and taken back at the end of
    // the test.
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    AddScreen<UIDebugFramerate>(Scene());
    UIDebugMistakeState& mistakes = AddScreen<UIDebugMistakeState>(Scene());
    UIHint& hint = AddScreen<UIHint>(Scene());
    UIGameBlockScroll& strip = AddScreen<UIGameBlockScroll>(Scene());
    Frame();
    mistakes.SetMistake(3, 5);
    mistakes.SetStalemate(2);
    mistakes.SetProbability(40);
    hint.Show(3);
    strip.Show(false);
    // The count given here matches the loop below, whose second argument runs 1, 2, 1, 2, 1.
    strip.PrepareTraceUI(5);
    for (int k = 0; k < 5; ++k)
        strip.SetupAndGetTraceUI(k, 1 + k % 2, 150);
    DrawBoth("spare-hud");
    strip.Hide();
    hard.Show(90.7f);
    DrawBoth("spare-hard");
    hard.Hide();
    quit.Show();
    DrawBoth("spare-quit");
    quit.Hide();
    hintOffer.Show();
    DrawBoth("spare-hint");
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
}

} // namespace
} // namespace UiTest
