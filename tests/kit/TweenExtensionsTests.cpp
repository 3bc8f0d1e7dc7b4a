/*
 * Turns tweens into tasks and checks the ways they can end: played out, killed by a token, already
 * over, or never created. The shared tween is linear and lasts one second, so its value tells the
 * time played: ten frames finish it and four leave it at 0.4.
 */
#include "engine/async/Tweens.h"
#include "kit/Extensions/TweenExtensions.h"
#include "support/AsyncFixture.h"

namespace {

class TweenToTask : public Testing::AsyncFixture {
protected:
    Engine::Tween Move() {
        return Engine::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { ++completed; });
    }
    float value = 0;
    int completed = 0;
};

TEST_F(TweenToTask, EndsWithTheTweenOrKillsItWhenTheTokenFires) {
    Engine::Task<> played = TweenExtensions::ToTask(Move(), {});
    Frames(10);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
    EXPECT_EQ(completed, 1);

    // The second move must start from 0 again, or its value after four frames would not be 0.4.
    value = 0;
    Engine::CancellationSource source;
    Engine::Tween midway = Move();
    Engine::Task<> cancelled = TweenExtensions::ToTask(midway, source.Token());
    Frames(4);
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_NEAR(value, 0.4f, 1e-4f) << "stopped where it stood";
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenToTask, AnEndedTweenGivesAFinishedTaskAndAFiredTokenACancelledOne) {
    Engine::Tween killed = Move();
    killed.Kill();
    EXPECT_TRUE(TweenExtensions::ToTask(killed, {}).IsCompletedSuccessfully());

    Engine::CancellationSource source;
    source.Cancel();
    Engine::Tween fresh = Move();
    EXPECT_TRUE(TweenExtensions::ToTask(fresh, source.Token()).IsCanceled());
    EXPECT_FALSE(fresh.IsActive());
    // A tween with nothing behind it throws from the call itself, not through the task.
    EXPECT_THROW((void)TweenExtensions::ToTask(Engine::Tween(), {}), std::invalid_argument);
}

} // namespace
