/*
 * Runs the combinators over small coroutines that finish, return or throw after a chosen number of
 * frames. A test starts its tasks, steps the fixture's frames and looks at the combined task
 * between steps, so the frame counts decide who finishes first. Errors that reach no awaiter land
 * in the fixture's error list.
 */
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/async/Yield.h"
#include "support/AsyncFixture.h"

#include <stdexcept>
#include <string>

namespace {

using Engine::Task;

class Combinators : public Testing::AsyncFixture {};

// With 0 frames the loop is skipped and the task is already finished when the call returns.
template <typename T>
Task<T> After(int frames, T value) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame();
    co_return value;
}

Task<> Plain(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame();
}

Task<> FailAfter(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame();
    throw std::runtime_error("lost");
}

TEST_F(Combinators, WhenAllWaitsForEveryTaskThenThrowsTheFirstFailure) {
    std::vector<Task<int>> tasks;
    tasks.push_back(After(2, 1));
    tasks.push_back(After(1, 2));
    // Results keep the order of the tasks: the first finishes a frame after the second, yet its 1
    // comes first.
    Task<std::vector<int>> values = Engine::WhenAll(std::move(tasks));
    Frames(2);
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2}));

    Task<> failing = Engine::WhenAll(FailAfter(1), Plain(3));
    Frames(2);
    EXPECT_FALSE(failing.IsCompleted()) << "it still waits for the slower task";
    Frame();
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(Combinators, WhenAnyGivesTheFirstToFinishInEachShape) {
    Task<int> position = Engine::WhenAny(Plain(3), Plain(1), Plain(2));

    std::vector<Task<std::string>> named;
    named.push_back(After(2, std::string("slow")));
    named.push_back(After(1, std::string("fast")));
    Task<std::pair<int, std::string>> valued = Engine::WhenAny(std::move(named));

    // The tuple holds the winner's position, then one slot per task; the losers' slots keep
    // default values, hence {1, 0, "two", 0.0}.
    Task<std::tuple<int, int, std::string, double>> slots =
        Engine::WhenAny(After(3, 1), After(1, std::string("two")), After(2, 3.0));
    // The bool tells whether the task with the value won. Plain(1) ends first, so it is false and
    // the int stays 0.
    Task<std::pair<bool, int>> leftOrRight = Engine::WhenAny(After(2, 5), Plain(1));

    Frame();
    EXPECT_EQ(position.Result(), 1);
    EXPECT_EQ(valued.Result(), (std::pair<int, std::string>{1, "fast"}));
    EXPECT_EQ(slots.Result(), (std::tuple<int, int, std::string, double>{1, 0, "two", 0.0}));
    EXPECT_EQ(leftOrRight.Result(), (std::pair<bool, int>{false, 0}));
    Frames(3); // the losers finish and are ignored
    EXPECT_TRUE(errors.empty());
}

TEST_F(Combinators, WhenAnyPrefersTheLowestPositionAmongFinishedTasksAndThrowsAFirstFailure) {
    std::vector<Task<int>> done;
    // Position 0 still needs a frame, while 1 and 2 are finished at the call; the lower of those
    // two wins.
    done.push_back(After(1, 0));
    done.push_back(After(0, 1));
    done.push_back(After(0, 2));
    EXPECT_EQ(Engine::WhenAny(std::move(done)).Result(), (std::pair<int, int>{1, 1}));

    Task<int> failed = Engine::WhenAny(FailAfter(1), Plain(2));
    Frame();
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The winner ends in frame 1 and the other task throws in frame 2, after the result is
    // settled.
    Task<int> lateFailure = Engine::WhenAny(Plain(1), FailAfter(2));
    Frames(2);
    EXPECT_EQ(lateFailure.Result(), 0);
    EXPECT_EQ(errors.size(), 1u) << "a loser's failure has nobody to await it, so it is logged";
}

} // namespace
