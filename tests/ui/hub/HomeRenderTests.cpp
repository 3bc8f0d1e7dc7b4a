// The home overlay drawn over a garden-green stand-in for the house, to home-*.png beside the tests.
#include "engine/canvas/Image.h"
#include "services/economy/LocalDate.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/Screenshot.h"
#include "ui/SortingOrder.h"
#include "ui/house/UIHold.h"
#include "ui/hub/UIHome.h"
#include "ui/hub/UIReviewDialog.h"
#include "ui/hub/UIThanks.h"
#include "ui/widgets/UICoin.h"

#include <fmt/format.h>

namespace UiTest {
namespace {

using namespace Game::UI;

// Opens a Screenshot for each test and closes it afterwards, so the tests share no drawing state
// through this member.
class HomeRender : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::string error;
        // The skip returns from SetUp and GoogleTest then leaves out the test body, but TearDown
        // still runs, so Close must cope with an Open that failed.
        if (!shot.Open(error))
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
    }
    void TearDown() override {
        shot.Close();
        ScreenFixture::TearDown();
    }
    void DrawBoth(const std::string& name) {
        // Both sizes are 9:16, the second exactly double the first, so the two pictures differ in
        // resolution and not in shape. The size goes into the name, as in home-540x960.png.
        for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)})
            EXPECT_TRUE(shot.Draw(size, fmt::format("{}-{}x{}.png", name, size.x, size.y)));
    }
    Screenshot shot;
};

TEST_F(HomeRender, TheHomeOverTheGardenAndItsReviewDialogs) {
    // Five below Hud in the sorting order, so the green backdrop lies under anything drawn at Hud
    // or above.
    Engine::GameObject& behind = Layout::Screen(Scene(), "Garden", SortingOrder::Hud - 5);
    Layout::Fill(behind, "Grass").AddComponent<Engine::Image>().SetColor(Theme::Color(Theme::Palette::Preview));
    AddScreen<UICoin>(Scene()).Show(248);
    UIHome& home = AddScreen<UIHome>(Scene());
    Frame();
    const Engine::Ticks now = Game::LocalDate::Now();
    home.Show(14, true, false, true, false, true, now - 20 * Engine::TicksPerMinute, now, 0, false);
    Seconds(0.5);
    DrawBoth("home");

    UIReviewDialog& review = AddScreen<UIReviewDialog>(Scene());
    UIThanks& thanks = AddScreen<UIThanks>(Scene());
    Frame();
    review.Show();
    // Calls the star handler directly with no pointer tap, so the picture shows a chosen rating
    // and not the five stars the dialog opens with.
    review.OnClickStarView(3);
    Seconds(0.5);
    DrawBoth("review");
    // The review goes before the thanks come up, as both dialogs live in the same scene and would
    // otherwise be drawn together.
    review.Hide();
    thanks.Show();
    Seconds(0.5);
    DrawBoth("thanks");
}

TEST_F(HomeRender, TheHoldRingHalfFilledUnderTheFinger) {
    Engine::GameObject& behind = Layout::Screen(Scene(), "Garden", SortingOrder::Hud - 5);
    Layout::Fill(behind, "Grass").AddComponent<Engine::Image>().SetColor(Theme::Color(Theme::Palette::Preview));
    UIHold& ring = AddScreen<UIHold>(Scene());
    Frame();
    ring.Show({620, 1100}, 0.5f);
    Seconds(0.3);
    DrawBoth("hold");
}

} // namespace
} // namespace UiTest
