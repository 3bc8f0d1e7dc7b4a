// The promises of the task, tween and cancellation headers under re-entrancy, errors and shutdown.
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TweenWait.h"
#include "engine/async/Tweens.h"
#include "engine/async/WhenAny.h"
#include "engine/async/Yield.h"
#include "support/AsyncFixture.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::OperationCanceledError;
using Engine::Task;
using Engine::Tween;
using Testing::Alive;
namespace Tweens = Engine::Tweens;

class Contracts : public Testing::AsyncFixture {};

// An owner outside any scene: destroyed on demand, like a component.
struct Owner : Engine::Object {
    float value = 0;
    // Counts setter calls that arrive after Die(); a linked tween must leave it at 0.
    int writesAfterDeath = 0;
    bool dead = false;
    // Only marks the owner as destroyed. Its memory stays, so a test can still read the counters
    // afterwards. The flag goes up first, so that a write made during MarkDestroyed() would count
    // too.
    void Die() {
        dead = true;
        MarkDestroyed();
    }
    Tween Move(float to, float duration) {
        // Both lambdas hold the raw this pointer, so the owner's memory must outlast the tween.
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     writesAfterDeath += dead ? 1 : 0;
                                     value = v;
                                 },
                                 to, duration);
    }
};

// ranOn goes up only when the await returns normally; a cancelled wait throws past it.
Task<> AwaitTween(Tween tween, int* ranOn) {
    // A local of the coroutine, so Alive::count falls when the body ends or its frame is
    // destroyed.
    Alive alive;
    co_await tween;
    ++*ranOn;
}

// Case 4: a sequence must not drive a linked child whose owner has gone.
TEST_F(Contracts, ASequenceDropsALinkedChildOnceItsOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    Owner& target = *owner;
    Tween child = target.Move(1, 1).SetLink(target);
    // Only the child is linked, not the sequence, so the sequence itself has to notice that the
    // child's owner has gone.
    Tweens::CreateSequence().Append(child);
    Frame();
    target.Die();
    Frames(3);
    EXPECT_EQ(target.writesAfterDeath, 0);
    EXPECT_FALSE(child.IsActive());
}

// Case 5: game code inside a tween that throws.
TEST_F(Contracts, ATweenWhoseCodeThrowsIsLoggedAndEndedWhileTheOthersPlayOn) {
    // One place where game code can throw; make builds the tween on the given owner and what names
    // the case in a failure.
    struct Case {
        const char* what;
        std::function<Tween(Owner&)> make;
    };
    const auto fail = [] { throw std::runtime_error("tween code failed"); };
    // The loop plays one 0.1 s frame before it checks. The complete, kill and delayed call cases
    // therefore last 0.1 s or less, so that their callbacks fire in that frame.
    const Case cases[] = {
        {"setter", [](Owner&) { return Tweens::Value<float>(0, 1, 1, [](float) { throw std::runtime_error("x"); }); }},
        {"getter",
         [](Owner&) {
             // The return type is spelled out because a lambda that only throws would be deduced
             // as void.
             return Tweens::To<float>([]() -> float { throw std::runtime_error("x"); }, [](float) {}, 1, 1);
         }},
        {"update", [fail](Owner& o) { return o.Move(1, 1).OnUpdate(fail); }},
        {"complete", [fail](Owner& o) { return o.Move(1, 0.1f).OnComplete(fail); }},
        {"kill", [fail](Owner& o) { return o.Move(1, 0.1f).OnKill(fail); }},
        {"delayed call", [fail](Owner&) { return Tweens::DelayedCall(0.05f, fail); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner faulty, bystander;
        Tween broken = c.make(faulty);
        // Started after the broken tween, so a frame given up at the error would leave the
        // bystander at 0.
        Tween after = bystander.Move(1, 1);
        EXPECT_NO_THROW(Frame());
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(broken.IsActive());
        EXPECT_GT(bystander.value, 0) << "the rest of the frame was skipped";
        // The callbacks point at the two owners, which go at the end of this pass, so no tween may
        // stay active beyond it. Clearing the errors lets the next case expect exactly one again.
        after.Kill();
        Frame();
        errors.clear();
    }
}

// The source is taken by value and so lives in the coroutine's frame, independent of the caller's
// variable.
Task<int> AwaitSource(Engine::TaskCompletionSource<int> source, CancellationToken token) {
    Alive alive;
    co_return co_await source.Task(token);
}

Task<int> AwaitEither(Engine::TaskCompletionSource<int> a, Engine::TaskCompletionSource<int> b) {
    Alive alive;
    std::vector<Task<int>> tasks;
    tasks.push_back(a.Task());
    tasks.push_back(b.Task());
    // WhenAny gives the winner's position and its value.
    auto [index, value] = co_await Engine::WhenAny(std::move(tasks));
    co_return index + value;
}

// Case 7: every wait honours its owner's token and ends at shutdown.
TEST_F(Contracts, OneShotResultsWhenAnyAndTweenWaitsEndWithTheirOwnerOrTheEngine) {
    Engine::TaskCompletionSource<int> never;
    CancellationSource owner;
    Task<int> waiting = AwaitSource(never, owner.Token());
    // Cancel() only marks the wait; the frame after it resumes the task, which then ends as
    // cancelled.
    owner.Cancel();
    Frame();
    EXPECT_TRUE(waiting.IsCanceled()) << "a one-shot result ignored its owner's token";

    // An empty token never fires, so nothing but the shutdown can end these two.
    Task<int> unowned = AwaitSource(never, {});
    Task<int> either = AwaitEither(never, never);
    // The first task has already unwound, which leaves one frame for each of the two new ones.
    EXPECT_EQ(Alive::count, 2);
    Engine::Scheduler::Shutdown();
    // No frame is played in between: Shutdown() itself must unwind the waiting tasks before it
    // returns.
    EXPECT_EQ(Alive::count, 0) << "a frame outlived the engine's stop";
    EXPECT_TRUE(unowned.IsCanceled());
    EXPECT_TRUE(either.IsCanceled());

    // A tween that dies with its owner ends its awaiter as cancelled: the code after the await would run on it.
    Owner target;
    int ranOn = 0;
    Task<> awaiting = AwaitTween(target.Move(1, 10).SetLink(target), &ranOn);
    Frame();
    target.Die();
    Frames(2);
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_EQ(ranOn, 0);
}

// An empty function is allowed. With a fired token the Yield throws and the function is not
// called.
Task<> YieldThen(std::function<void()> then, CancellationToken token) {
    Alive alive;
    co_await Engine::Yield(token);
    if (then)
        then();
}

// Case 9: cancelled waits resumed from inside a scheduler run.
TEST_F(Contracts, CancelledWaitsAreAllUnwoundEvenWhenResumedFromInsideARun) {
    CancellationSource second, later;
    // Started before the task it cancels, so that its function runs while the other still waits in
    // the same scheduler run.
    Task<> first = YieldThen(
        [&] {
            second.Cancel();
            Engine::Scheduler::ResumeCancelled(); // what a scene cleared from a task does
        },
        {});
    Task<> cancelled = YieldThen({}, second.Token());
    Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    Task<> owned = YieldThen({}, later.Token());
    later.Cancel();
    // No frame follows the cancel here, so this call alone has to unwind the task.
    Engine::Scheduler::ResumeCancelled();
    EXPECT_TRUE(owned.IsCanceled()) << "a destroyed owner's task was not unwound before the free";
}

// Case 10: reactions that end others or throw.
TEST_F(Contracts, ARegistrationEndedDuringCancelDoesNotRunAndAThrowingReactionSkipsNoOther) {
    CancellationSource source;
    int ran = 0;
    // Declared ahead of the first reaction, which captures it by reference, and filled in only
    // afterwards.
    Engine::CancellationRegistration second;
    auto first = source.Token().Register([&] {
        ++ran;
        second.Unregister();
    });
    second = source.Token().Register([&] { ADD_FAILURE() << "ended before it could run"; });
    auto throwing = source.Token().Register([] { throw std::runtime_error("reaction failed"); });
    auto last = source.Token().Register([&] { ++ran; });
    EXPECT_NO_THROW(source.Cancel());
    // The first and the last reaction add one each. The second was ended by the first, and the one
    // that throws is logged without stopping the last.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(errors.size(), 1u);
}

Task<int> AfterFrame(int value) {
    Alive alive;
    co_await Engine::NextFrame();
    co_return value;
}

// Awaits through a pointer, so the caller keeps the handle and can drop it while this task is
// suspended on it.
Task<int> AwaitHeld(Task<int>* held) { co_return co_await *held; }

// Case 11: dropping a task's handle while another task awaits it.
TEST_F(Contracts, ATaskDroppedWhileAwaitedFreesItsFrameWhenItEnds) {
    Task<int> inner = AfterFrame(5);
    Task<int> outer = AwaitHeld(&inner);
    // Replaces the only handle while outer waits on it. The inner frame has to live on until outer
    // has read the 5.
    inner = Task<int>();
    Frames(2);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 5);
    EXPECT_EQ(Alive::count, 0) << "the dropped task's frame leaked";
}

// Case 12: zero-length tweens inside a sequence.
TEST_F(Contracts, ZeroLengthTweensInASequenceRunWhenTheTimelineReachesThem) {
    Owner target;
    int called = 0;
    // On the timeline the move sits at 0 s, the pause ends at 0.15 s and the call is due at 0.25
    // s. The first frame reaches 0.1 s and must only apply the move; three more reach 0.4 s and
    // pass the call once.
    Tweens::CreateSequence().Append(target.Move(2, 0)).AppendInterval(0.15f).Append(Tweens::DelayedCall(0.1f, [&] {
        ++called;
    }));
    Frame();
    EXPECT_FLOAT_EQ(target.value, 2) << "a 0 s tween in a sequence never applied";
    EXPECT_EQ(called, 0);
    Frames(3);
    EXPECT_EQ(called, 1) << "a delayed call in a sequence never called back";
}

// Case 14: a linked sequence whose owner dies, and the OnKill of what a sequence drives.
TEST_F(Contracts, ASequenceEndsItsChildrenWithItWhetherItsOwnerDiesOrItEnds) {
    Owner target, other;
    Tween child = other.Move(1, 5);
    // The link is on the sequence and the child moves another owner that stays alive, so the child
    // can end only through its sequence.
    Tweens::CreateSequence().Append(child).SetLink(target);
    int ranOn = 0;
    Task<> awaiting = AwaitTween(child, &ranOn);
    Frame();
    target.Die();
    Frames(2);
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(awaiting.IsCompleted()) << "co_await on the child never ended";
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    int kills = 0;
    // This one ends by playing out its 0.1 s, the next by the Kill() on its sequence. A total of 2
    // means that each got its OnKill, and only once.
    Tween completing = other.Move(1, 0.1f).OnKill([&] { ++kills; });
    Tween killed = other.Move(0, 1).OnKill([&] { ++kills; });
    Tweens::CreateSequence().Append(completing);
    Engine::Sequence stopped = Tweens::CreateSequence();
    stopped.Append(killed);
    Frames(2);
    stopped.Kill();
    Frame();
    EXPECT_EQ(kills, 2) << "a tween ended by its sequence gets its OnKill";
}

Task<> WinAfter(int frames) { co_await Engine::DelayFrames(frames); }

Task<> FailAfter(int frames) {
    co_await Engine::DelayFrames(frames);
    throw std::runtime_error("the loser failed");
}

// Throwing this error ends the task as cancelled instead of failed, which is what keeps it out of
// the log.
Task<> CancelledAfter(int frames) {
    co_await Engine::DelayFrames(frames);
    throw OperationCanceledError();
}

// Case 15: the losers of WhenAny fail later.
TEST_F(Contracts, WhenAnyLogsALosersRealErrorButNotItsCancellation) {
    std::vector<Task<>> tasks;
    tasks.push_back(WinAfter(1));
    tasks.push_back(FailAfter(3));
    tasks.push_back(CancelledAfter(3));
    Task<int> any = Engine::WhenAny(std::move(tasks));
    // Two frames are enough for the winner, while both losers are due in frame 3. So the error
    // list must still be empty here and hold a single entry after the next frames.
    Frames(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 0);
    EXPECT_TRUE(errors.empty());
    Frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the loser failed"), std::string::npos);
}

} // namespace
