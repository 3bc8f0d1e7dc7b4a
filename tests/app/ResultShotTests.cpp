// The level-clear shot: the solved plan stands whole between the result's ribbon and its card, a small plan at the
// board's own scale and a tall one widened to fit.
#include "GameRunFixture.h"
#include "board/Grid.h"
#include "control/CameraSystem.h"
#include "ui/result/UIResult.h"

namespace Testing {
namespace {

class ResultShot : public GameRun {
protected:
    void SetUp() override {
        shippedLevels = true;
        GameRun::SetUp();
    }
    // Clears every stage of the level by pointer and waits for the camera to settle over the plan.
    void PlayToResult(int level) {
        Start("", State::LoadLevel, [level] { Player().Level = level; });
        while (!HasFailure()) {
            ASSERT_TRUE(RunUntil([] {
                return Controller() &&
                       (Controller()->CurrentState() == State::Game || Controller()->CurrentState() == State::Result);
            }));
            if (Controller()->CurrentState() == State::Result)
                break;
            PlayStage();
            runtime->RunFrames(1);
        }
        // The clear's own moments, then the glide.
        const double settled = Engine::Time::Now() + 2.5;
        RunUntil([settled] { return Engine::Time::Now() >= settled; });
    }
    // The plan's cells on the screen as fractions of its height from the top: x the upper edge, y the lower.
    static glm::vec2 PlanOnScreen() {
        const Game::Grid& grid = Controller()->Stage()->Grid();
        const glm::vec3 centre = grid.GetCenterPosition();
        const Engine::Camera& camera = Game::CameraSystem::Instance()->Camera();
        const float height = static_cast<float>(Engine::Camera::ScreenSize().y);
        const auto fromTop = [&](float dz) {
            return 1 - camera.WorldToScreenPoint(centre + glm::vec3(0, 0, dz)).y / height;
        };
        return {fromTop(grid.Height() / 2), fromTop(-grid.Height() / 2)};
    }
};

TEST_F(ResultShot, TheSolvedPlanStandsWholeBetweenTheRibbonAndTheCard) {
    // Level 4 ends on a small plan, level 9 on one seven rooms tall.
    for (const int level : {4, 9}) {
        SCOPED_TRACE(level);
        PlayToResult(level);
        const glm::vec2 band = Game::UI::UIResult::PlanBand();
        const glm::vec2 plan = PlanOnScreen();
        EXPECT_GE(plan.x, band.x) << "under the ribbon";
        EXPECT_LE(plan.y, band.y) << "under the card";
        // Centred in the band, within a hundredth of the screen.
        EXPECT_NEAR((plan.x + plan.y) / 2, (band.x + band.y) / 2, 0.01f);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

} // namespace
} // namespace Testing
