/*
 * Exercises the coroutine task type together with the waits that suspend it: frames, delays,
 * conditions, tweens and one-shot results. Small coroutines are started, the fixture steps frames
 * or a single scheduler point, and the tests read the tasks' state in between. A task runs at once
 * up to its first real wait, and a cancelled wait is resumed by the next scheduler run instead of
 * inside Cancel(). Live coroutine frames and logged errors are counted on the side, to show that
 * nothing leaks or is reported twice.
 */
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TweenWait.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/Yield.h"
#include "support/AsyncFixture.h"

#include <stdexcept>

namespace {

using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::FrameTiming;
using Engine::OperationCanceledError;
using Engine::Task;
using Testing::Alive;

class Tasks : public Testing::AsyncFixture {};

// Already finished when the call returns, so awaiting it need not suspend.
Task<int> Immediate(int value) { co_return value; }

Task<long> SumOfImmediates(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += co_await Immediate(i);
    co_return sum;
}

// Each pass waits with the token again, so a cancellation ends the loop at whichever frame it has
// reached. With a token that has already fired, the first wait throws.
Task<int> AfterFrames(int frames, CancellationToken token, int value) {
    Alive alive;
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame(token);
    co_return value;
}

Task<int> Outer(int frames) { co_return 1 + co_await AfterFrames(frames, {}, 10); }

// With 0 frames it throws before any wait. The error is kept in the task and does not reach the
// caller of Fail().
Task<> Fail(int frames) {
    Alive alive;
    if (frames > 0)
        co_await Engine::DelayFrames(frames);
    throw std::runtime_error("boom");
}

TEST_F(Tasks, AMillionSynchronousCompletionsRunWithoutSuspendingOrGrowingTheStack) {
    Task<long> sum = SumOfImmediates(1'000'000);
    ASSERT_TRUE(sum.IsCompleted());
    // The sum of 0 to 999'999, which is 1'000'000 * 999'999 / 2.
    EXPECT_EQ(sum.Result(), 499'999'500'000L);
}

TEST_F(Tasks, ALongChainOfAwaitersResumesByTransferWhenItsLeafFinishes) {
    // Each level awaits the next; the leaf finishes a frame later and the whole chain unwinds at once.
    struct Chain {
        // Each level adds 1 to the leaf's 0, so the top returns its depth. The levels start nested
        // inside each other, but on the way back each one has to hand over to its awaiter without
        // piling up calls.
        static Task<int> Level(int depth) {
            if (depth == 0)
                co_return co_await AfterFrames(1, {}, 0);
            co_return 1 + co_await Level(depth - 1);
        }
    };
    Task<int> top = Chain::Level(10'000);
    EXPECT_FALSE(top.IsCompleted());
    Frame();
    ASSERT_TRUE(top.IsCompleted());
    EXPECT_EQ(top.Result(), 10'000);
}

TEST_F(Tasks, ADroppedTaskRunsOnAndFreesItsFrameWhenItEnds) {
    Outer(2).Forget();
    // One, not two: only the inner AfterFrames counts itself, Outer does not.
    EXPECT_EQ(Alive::count, 1);
    Frame();
    EXPECT_EQ(Alive::count, 1);
    Frame();
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(Tasks, AnErrorNobodyAwaitsIsLoggedOnceAndACancellationNever) {
    Fail(1).Forget();
    {
        // The second way to ignore an error: the task has already failed, and its handle goes out
        // of scope without being read. With the forgotten task above that makes two log entries.
        Task<> held = Fail(0);
    }
    Frame();
    EXPECT_EQ(errors.size(), 2u);

    errors.clear();
    CancellationSource source;
    AfterFrames(5, source.Token(), 0).Forget();
    source.Cancel();
    Frame();
    EXPECT_TRUE(errors.empty());

    struct Observer {
        // Awaiting counts as seeing the error, so what is caught here must not be logged as well.
        static Task<bool> Catch() {
            try {
                co_await Fail(1);
            } catch (const std::runtime_error&) {
                co_return true;
            }
            co_return false;
        }
    };
    Task<bool> caught = Observer::Catch();
    Frame();
    EXPECT_TRUE(caught.Result());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Tasks, YieldComesBackLaterInTheFrameAndNextFrameOnlyInTheNext) {
    struct Probe {
        static Task<> Wait(FrameTiming timing, bool nextFrame, int* frameSeen) {
            if (nextFrame)
                co_await Engine::NextFrame(timing);
            else
                co_await Engine::Yield(timing);
            *frameSeen = Engine::Time::FrameCount();
        }
    };
    // The frame is begun by hand because Frame() would go through its timing points as well, and
    // both waits have to be registered before LateUpdate runs. Advancing the fixture's clock keeps
    // later frames in step.
    Engine::Time::BeginFrame(clock += 0.1); // frame 1, before its LateUpdate point
    int yielded = 0, next = 0;
    Task<> a = Probe::Wait(FrameTiming::LateUpdate, false, &yielded);
    Task<> b = Probe::Wait(FrameTiming::LateUpdate, true, &next);
    Engine::Scheduler::Run(FrameTiming::LateUpdate);
    // The yield is served by the run in frame 1. The other wait is still pending, so its number
    // stays 0 until frame 2 writes a 2.
    EXPECT_EQ(yielded, 1);
    EXPECT_EQ(next, 0);
    Frame();
    EXPECT_EQ(next, 2);
}

TEST_F(Tasks, DelaysCountScaledOrRealSecondsAndFrames) {
    struct Probe {
        static Task<> Wait(double seconds, Engine::DelayType type, bool* done) {
            co_await Engine::Delay(seconds, {}, type);
            *done = true;
        }
        static Task<> Frames(int frames, bool* done) {
            co_await Engine::DelayFrames(frames);
            *done = true;
        }
    };
    bool scaled = false, real = false, frames = false;
    Task<> a = Probe::Wait(0.25, Engine::DelayType::Scaled, &scaled);
    Task<> b = Probe::Wait(0.25, Engine::DelayType::Realtime, &real);
    Task<> c = Probe::Frames(3, &frames);
    // At scale 0 three frames of 0.1 s add 0.3 s of real time, past the 0.25 s delay, but no game
    // time.
    Engine::Time::SetTimeScale(0);
    Frames(3);
    EXPECT_FALSE(scaled) << "a paused game does not count game time";
    EXPECT_TRUE(real);
    EXPECT_TRUE(frames);
    Engine::Time::SetTimeScale(1);
    // Game time starts from 0 here: two frames give 0.2 s, still short of 0.25 s, and the third
    // gives 0.3 s.
    Frames(2);
    EXPECT_FALSE(scaled);
    Frame();
    EXPECT_TRUE(scaled);
}

TEST_F(Tasks, WaitUntilDoesNotSuspendWhenTheConditionHoldsAndRethrowsItsError) {
    struct Probe {
        // The condition reads through the pointer at each check, so the caller's variable must
        // outlive the wait.
        static Task<> Until(const int* value) {
            co_await Engine::WaitUntil([value] { return *value >= 2; });
        }
        static Task<> While(const int* value) {
            co_await Engine::WaitWhile([value] { return *value < 2; });
        }
        static Task<> Throwing() {
            co_await Engine::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
        }
    };
    int value = 2;
    // The condition is tested before the first suspension, so no frame is needed.
    EXPECT_TRUE(Probe::Until(&value).IsCompleted());
    value = 0;
    Task<> until = Probe::Until(&value);
    Task<> whileLow = Probe::While(&value);
    Frame();
    EXPECT_FALSE(until.IsCompleted());
    value = 2;
    Frame();
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_TRUE(whileLow.IsCompletedSuccessfully());
    Task<> throwing = Probe::Throwing();
    // For the same reason the throwing condition has already failed the task when the call
    // returns.
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

TEST_F(Tasks, ACancelledWaitIsResumedAtTheNextRunNotInsideCancel) {
    CancellationSource source;
    bool ended = false;
    struct Probe {
        static Task<> Wait(CancellationToken token, bool* ended) {
            try {
                // Far longer than the test plays, so only the token can end it.
                co_await Engine::Delay(100, token);
            } catch (const OperationCanceledError&) {
                *ended = true;
                // Throwing on is what makes the task end as cancelled; swallowing the error would
                // let it finish normally.
                throw;
            }
        }
    };
    Task<> task = Probe::Wait(source.Token(), &ended);
    source.Cancel();
    EXPECT_FALSE(ended) << "the task ran inside Cancel()";
    // Resumed by the first run of any timing, not only its own.
    Engine::Scheduler::Run(FrameTiming::EndOfFrame);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(task.IsCanceled());
    // A token that has already fired ends the wait at once.
    EXPECT_TRUE(AfterFrames(1, source.Token(), 0).IsCanceled());
}

TEST_F(Tasks, ShutdownEndsEveryWaitingTaskAndTheSchedulerStartsAgain) {
    struct Probe {
        static Task<> Forever() {
            Alive alive;
            co_await Engine::WaitUntil([] { return false; });
        }
        static Task<> Blink(Engine::Tween tween) {
            Alive alive;
            co_await tween;
        }
        static Task<> Stubborn() {
            Alive alive;
            // Waiting again while the engine stops ends at once.
            for (;;) {
                // Swallows the cancellation on purpose, so the first wait ended by the shutdown
                // does not stop the loop.
                try {
                    co_await Engine::NextFrame();
                } catch (const OperationCanceledError&) {
                }
                // This wait stands outside the try block, so its cancellation leaves the
                // coroutine. Inside the block the loop would catch it and never end.
                if (Engine::Scheduler::IsShuttingDown())
                    co_await Engine::Yield();
            }
        }
    };
    // Repeated so that the second and third pass show the scheduler and the tweens working again
    // after a stop.
    for (int start = 0; start < 3; ++start) {
        Probe::Forever().Forget();
        Probe::Stubborn().Forget();
        AfterFrames(100, {}, 0).Forget();
        float value = 0;
        // The endless tween writes to a local of this pass, so the tweens must be shut down before
        // that variable goes.
        Probe::Blink(Engine::Tweens::Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetLoops(-1)).Forget();
        Frame();
        // One frame for each of the four forgotten tasks.
        EXPECT_EQ(Alive::count, 4);
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        EXPECT_EQ(Alive::count, 0);
        EXPECT_EQ(Engine::Scheduler::WaitingCount(), 0);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Tasks, AOneShotResultWakesEveryAwaiterAtTheNextRun) {
    Engine::TaskCompletionSource<int> source;
    Task<int> first = source.Task();
    Task<int> second = source.Task();
    source.SetResult(7);
    EXPECT_FALSE(first.IsCompleted()) << "awaiters ran inside SetResult";
    // The first result stands: a second SetResult changes nothing, and TrySetResult reports the
    // refusal.
    source.SetResult(8);
    EXPECT_FALSE(source.TrySetResult(9));
    Frame();
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);
    EXPECT_EQ(source.Task().Result(), 7) << "awaiting after the result is set does not wait";
}

TEST_F(Tasks, AOneShotResultEndsItsAwaitersWhenAbandoned) {
    Task<> orphan;
    {
        // Leaves the scope without a result, so its awaiter could never be served and is cancelled
        // at the next run.
        Engine::TaskCompletionSource<> dropped;
        orphan = dropped.Task();
    }
    Frame();
    EXPECT_TRUE(orphan.IsCanceled());
}

} // namespace
