/*
 * Races token-taking factories against each other and checks who wins, what shape the result has
 * and what becomes of the losers. The operations are coroutines that count frames, so a test picks
 * the winner by frame counts and then moves time on by hand. Seen records what an operation
 * noticed and is written through a pointer, so it must outlive the task. A win cancels the other
 * operations, while a failure or a foreign cancellation leaves them running on the caller's token.
 */
#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "kit/TaskHelper.h"
#include "support/AsyncFixture.h"

#include <stdexcept>
#include <string>

namespace {

using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::OperationCanceledError;
using Engine::Task;
using VerdiloxTeamQuil::TaskHelper;

class TaskHelperTests : public Testing::AsyncFixture {};

// What one operation saw of its token.
struct Seen {
    bool called = false;
    bool cancelled = false;
};

// Waits the frames on its token; records when the token fires.
Task<> Waiting(int frames, CancellationToken token, Seen* seen) {
    // Set before the first wait. The last test reads it without running a frame, so the body must
    // start as soon as the factory is called.
    seen->called = true;
    auto registration = token.Register([seen] { seen->cancelled = true; });
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame(token);
}

// The value and the token are taken by copy because a coroutine can outlive the call that starts
// it; a reference to a lambda's argument would dangle after the first wait.
template <typename T>
Task<T> Value(int frames, T value, CancellationToken token) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame(token);
    co_return value;
}

TEST_F(TaskHelperTests, TheFirstToEndWinsAndTheOthersSeeTheirTokenFireBeforeTheCallerResumes) {
    Seen first, second;
    Task<int> race = TaskHelper::WhenAnyWithCancellation([&](CancellationToken t) { return Waiting(2, t, &first); },
                                                         [&](CancellationToken t) { return Waiting(1, t, &second); },
                                                         CancellationToken());
    // After one frame the second operation ends while the first still needs another, so the result
    // is position 1, counted from 0.
    Frame();
    ASSERT_TRUE(race.IsCompleted());
    EXPECT_EQ(race.Result(), 1);
    EXPECT_TRUE(first.cancelled);
    EXPECT_FALSE(second.cancelled);
}

TEST_F(TaskHelperTests, ResultsComeInTheirShapes) {
    using Slots = std::tuple<int, int, std::string, double, int>;
    // The third operation needs the fewest frames, so the index is 2 and only its slot is filled;
    // the others keep their defaults, 0 and an empty string.
    Task<Slots> slots =
        TaskHelper::WhenAnyWithCancellation([](CancellationToken t) { return Value(3, 1, t); },
                                            [](CancellationToken t) { return Value(3, std::string("b"), t); },
                                            [](CancellationToken t) { return Value(1, 2.5, t); },
                                            [](CancellationToken t) { return Value(2, 4, t); }, CancellationToken());
    Seen right;
    Task<std::tuple<bool, int>> leftOrRight = TaskHelper::WhenAnyWithCancellation(
        [](CancellationToken t) { return Value(2, 9, t); }, [&](CancellationToken t) { return Waiting(1, t, &right); },
        CancellationToken());
    Frame();
    EXPECT_EQ(slots.Result(), (Slots{2, 0, "", 2.5, 0}));
    EXPECT_EQ(leftOrRight.Result(), (std::tuple<bool, int>{false, 0}));

    // Finished tasks: the lowest position wins, and every factory is still called.
    Seen last;
    Task<std::tuple<int, int>> common = TaskHelper::WhenAnyWithCancellation(
        [](CancellationToken) { return Engine::FromResult(10); }, [](CancellationToken t) { return Value(1, 20, t); },
        [](CancellationToken) { return Engine::FromResult(30); },
        [&](CancellationToken t) -> Task<int> {
            last.called = true;
            return Value(1, 40, t);
        },
        CancellationToken());
    ASSERT_TRUE(common.IsCompleted()) << "no suspension when a task had already finished";
    EXPECT_EQ(common.Result(), (std::tuple<int, int>{0, 10}));
    EXPECT_TRUE(last.called);
}

TEST_F(TaskHelperTests, FifteenOperationsOfOneTypeStillRace) {
    // Each operation returns its own frame count, so the winner is the one waiting a single frame:
    // op(1), last of fifteen, at index 14 with value 1.
    auto op = [](int frames) { return [frames](CancellationToken t) { return Value(frames, frames, t); }; };
    Task<std::tuple<int, int>> race =
        TaskHelper::WhenAnyWithCancellation(op(15), op(14), op(13), op(12), op(11), op(10), op(9), op(8), op(7), op(6),
                                            op(5), op(4), op(3), op(2), op(1), CancellationToken());
    Frame();
    EXPECT_EQ(race.Result(), (std::tuple<int, int>{14, 1}));
}

TEST_F(TaskHelperTests, ACallerThatCancelsGetsTheZeroResultNotACancellation) {
    // Already cancelled: the first factory throws the cancellation at once and the second is never called.
    CancellationSource cancelled;
    cancelled.Cancel();
    Seen second;
    Task<int> early = TaskHelper::WhenAnyWithCancellation(
        [](CancellationToken t) -> Task<> {
            // Thrown by the factory itself, before it has a task to return. The result 0 is also
            // what a win of the first gives, so a caller that cancels must look at its own token
            // to tell the two apart.
            t.ThrowIfCancellationRequested();
            return Engine::CompletedTask();
        },
        [&](CancellationToken t) { return Waiting(1, t, &second); }, cancelled.Token());
    EXPECT_EQ(early.Result(), 0);
    EXPECT_FALSE(second.called);

    // Cancelled while waiting, and the tasks honour it.
    CancellationSource caller;
    using Slots = std::tuple<int, int, std::string>;
    Task<Slots> waiting = TaskHelper::WhenAnyWithCancellation(
        [](CancellationToken t) { return Value(5, 1, t); },
        [](CancellationToken t) { return Value(5, std::string("x"), t); }, caller.Token());
    Frame();
    caller.Cancel();
    Frame();
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result(), (Slots{0, 0, ""}));
}

TEST_F(TaskHelperTests, AFirstFailureOrForeignCancellationEndsTheCallAndLeavesTheOthersRunning) {
    struct Failing {
        static Task<int> After(int frames, CancellationToken token) {
            co_await Engine::NextFrame(token);
            (void)frames;
            throw std::runtime_error("first to end");
        }
        // Ends cancelled with neither the race's nor the caller's token involved, so the race
        // passes it on as a cancellation instead of giving the zero result.
        static Task<int> Cancelled() {
            co_await Engine::NextFrame();
            throw OperationCanceledError();
        }
    };
    CancellationSource caller;
    Seen other;
    Task<std::tuple<bool, int>> failed =
        TaskHelper::WhenAnyWithCancellation([](CancellationToken t) { return Failing::After(1, t); },
                                            [&](CancellationToken t) { return Waiting(3, t, &other); }, caller.Token());
    Frame();
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_FALSE(other.cancelled) << "a failure does not stop the others";
    caller.Cancel();
    EXPECT_TRUE(other.cancelled) << "but the caller's token still reaches them";

    Task<std::tuple<int, int>> foreign =
        TaskHelper::WhenAnyWithCancellation([](CancellationToken) { return Failing::Cancelled(); },
                                            [](CancellationToken t) { return Value(3, 2, t); }, CancellationToken());
    Frame();
    EXPECT_TRUE(foreign.IsCanceled());

    // A factory that throws: the ones after it are not called, the one before runs on.
    Seen before, after;
    // Factories run in order, so the throw comes after the first operation has started. It is kept
    // in the returned task and surfaces at Result, not at the call.
    Task<int> broken = TaskHelper::WhenAnyWithCancellation(
        [&](CancellationToken t) { return Waiting(2, t, &before); },
        [](CancellationToken) -> Task<> { throw std::logic_error("factory"); }, CancellationToken());
    EXPECT_THROW(broken.Result(), std::logic_error);
    EXPECT_TRUE(before.called);
    EXPECT_FALSE(before.cancelled);
    (void)after;
    // Lets the operations left behind run out while the locals they write to still exist, and
    // shows that their late end reports no error.
    Frames(3);
    EXPECT_TRUE(errors.empty());
}

} // namespace
