// The result screens and the gift drawn as the player sees them, to result-*.png beside the tests.
#include "engine/canvas/Image.h"
#include "ui/Layout.h"
#include "ui/Screenshot.h"
#include "ui/SortingOrder.h"
#include "ui/result/ResultFixture.h"
#include "ui/result/UICompleteStage.h"
#include "ui/result/UIConfetti.h"
#include "ui/result/UIRewardAnimation.h"

#include <fmt/format.h>

namespace UiTest {
namespace {

using namespace Game::UI;

// Holds the capture tool and a confetti screen for the tests below, which bring a screen to a
// chosen moment with Seconds and then draw that moment. Without an OpenGL ES 3 context the tests
// are skipped, not failed.
class ResultRender : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        std::string error;
        // A skip raised in SetUp leaves out the test body, but TearDown still runs, so Close is
        // also reached after an Open that failed.
        if (!shot.Open(error))
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        // The paper backdrop sorts five below the Hud order, which keeps it behind the screens in
        // the pictures.
        Engine::GameObject& behind = Layout::Screen(Scene(), "Paper", SortingOrder::Hud - 5);
        Layout::Fill(behind, "Paper").AddComponent<Engine::Image>().SetColor(Theme::Color(Theme::Palette::Paper));
        confetti = &AddScreen<UIConfetti>(Scene());
    }
    void TearDown() override {
        shot.Close();
        ResultFixture::TearDown();
    }
    // Draws the same moment at two 9:16 sizes. The name "result" gives result-540x960.png and
    // result-1080x1920.png.
    void DrawBoth(const std::string& name) {
        for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)})
            EXPECT_TRUE(shot.Draw(size, fmt::format("{}-{}x{}.png", name, size.x, size.y)));
    }

    Screenshot shot;
    UIConfetti* confetti = nullptr;
};

TEST_F(ResultRender, TheResultWithItsGaugeButtonsAndConfetti) {
    SetRemote(Key::rsltreward1, "1");
    coin->Show(248);
    confetti->Play();
    result->Show(248, 18, Game::GiftProgressInfo(2, 3, 11));
    Seconds(1.6);
    DrawBoth("result");
    // More than ten images under the cannon prove that the picture was taken with confetti in it.
    EXPECT_GT(
        confetti->GameObject().Transform().Find("Cannon")->GameObject().GetComponentsInChildren<Engine::Image>().size(),
        10u);
}

TEST_F(ResultRender, TheSecondResultAndTheGift) {
    coin->Show(248);
    resultV2->Show(248, 18, std::nullopt);
    Seconds(1);
    DrawBoth("result-v2");
    resultV2->Hide();
    gift->Show(78, 156);
    Seconds(1);
    DrawBoth("result-gift");
}

TEST_F(ResultRender, TheStageClearRibbon) {
    UICompleteStage& stage = AddScreen<UICompleteStage>(Scene());
    Frame();
    stage.Play();
    Seconds(0.5);
    DrawBoth("stage-clear");
    // Two seconds after Play the ribbon must have put itself away, with no call to hide it.
    Seconds(1.5);
    EXPECT_FALSE(stage.GameObject().Transform().Find("Banner")->GameObject().ActiveSelf()) << "it ends hidden";
}

TEST_F(ResultRender, TheRewardShowAtItsHold) {
    coin->Show(248);
    UIRewardAnimation& rewards = AddScreen<UIRewardAnimation>(Scene());
    Frame();
    Engine::Task<> play = rewards.Play({{Game::RewardType::Gem, 1500},
                                        {Game::RewardType::Hint, 3},
                                        {Game::RewardType::UnlimitedLife, 90},
                                        {Game::RewardType::Paint, 3},
                                        {Game::RewardType::NoAds, 1}},
                                       {0, 0, 0});
    // At 0.8 s the icons still stand in their one-second hold. Five kinds then leave 0.2 s apart,
    // so the last starts at 1.8 s and is home by about 2.3 s, well before the 2.8 s reached below.
    Seconds(0.8);
    DrawBoth("rewards");
    Seconds(2);
    EXPECT_TRUE(play.IsCompleted());
}

} // namespace
} // namespace UiTest
