/*
 * Plays tweens and sequences frame by frame and compares the values they write with results worked
 * out by hand. A tween reads its start through a getter and writes through a setter, here mostly
 * on one float of the fixture, while callbacks count completions and kills. Unless a test says
 * otherwise a frame lasts 0.1 s, so the number of frames gives the position on the timeline. The
 * later tests nest tweens in sequences, await them from coroutines and cancel them.
 */
#include "engine/async/TweenWait.h"
#include "engine/async/Tweens.h"
#include "support/AsyncFixture.h"

#include <glm/glm.hpp>

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

class TweenTests : public Testing::AsyncFixture {
protected:
    Tween Move(float to, float duration) {
        // The getter supplies the start value only once the tween begins to play, so a value
        // changed before that is what it starts from.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    float value = 0;
};

TEST_F(TweenTests, AValueTweenEasesToItsEndThenCompletesAndDies) {
    int completed = 0, killed = 0, updates = 0;
    Tween tween = Move(1, 1)
                      .OnComplete([&] {
                          // Completion has to be reported before the kill that follows it.
                          EXPECT_EQ(killed, 0);
                          ++completed;
                      })
                      .OnKill([&] { ++killed; });
    tween.OnUpdate([&] { ++updates; });
    Frames(5);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f) << "the default ease is OutQuad";
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // One update per frame, including the frame that completes the tween.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(tween.IsActive());
    Frame();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTests, EasingsStartAtZeroEndAtOneAndNamedOnesHaveTheirShape) {
    // Relies on the easings being numbered without gaps from 0; one placed after InOutBounce would
    // not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Engine::Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(Engine::Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    // By hand: 1 - 0.5^3 = 0.875 for OutCubic, and 2 * 0.25^2 = 0.125 for the first half of
    // InOutQuad.
    EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.2f), 0) << "InBack pulls back first";
    EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.8f), 1) << "OutBack overshoots";
}

TEST_F(TweenTests, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        // Halfway through the second loop a restart is rising and a yo-yo is falling, so both
        // stand at 0.5 and only the end value tells them apart.
        float afterOnePointFive;
        float atEnd;
    };
    for (const Case& c :
         {Case{LoopType::Restart, 2, 0.5f, 1}, Case{LoopType::Yoyo, 2, 0.5f, 0}, Case{LoopType::Yoyo, 3, 0.5f, 1}}) {
        // The start is read from value, so the end of the previous case must not carry over.
        value = 0;
        Tween tween = Move(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Frames(15);
        EXPECT_NEAR(value, c.afterOnePointFive, 1e-4f);
        // Plays what remains of the loops: 5 frames for two of them, 15 for three.
        Frames(10 * c.loops - 15);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTests, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
    int completed = 0, killed = 0;
    Tween stopped = Move(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Frames(3);
    stopped.Kill();
    // A second kill on an ended tween must do nothing, so killed stays at 1.
    stopped.Kill();
    Frames(3);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);

    // Starts from the 0.3 left by the tween above. An odd number of yo-yo loops ends at the
    // target, while an even one would end back at 0.3.
    Tween finished = Move(5, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frame();
    finished.Complete();
    EXPECT_FLOAT_EQ(value, 5) << "three yo-yo loops end at the far end";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(finished.IsActive());
    Tween().Kill(); // an empty handle ignores everything
}

TEST_F(TweenTests, ATweenMayCompleteOrKillItselfFromItsOwnUpdate) {
    int completed = 0, killed = 0;
    Tween self = Move(2, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    self.OnUpdate([&] {
        // The threshold is 0.485, a little under half a second, because added steps of 0.1 may
        // fall just short of 0.5. Frame 4 stands at about 0.4, so the fifth frame is the one that
        // completes.
        if (self.Elapsed() >= 0.97f * 0.5f)
            self.Complete();
    });
    Frames(5);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_TRUE(self.IsComplete());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);

    Tween stopper = Move(0, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // A kill from inside the update ends the tween without completing it, so completed keeps the 1
    // from before.
    stopper.OnUpdate([&] { stopper.Kill(); });
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stopper.IsActive());
}

TEST_F(TweenTests, IgnoringTheTimeScaleKeepsPlayingWhileTheGameIsPaused) {
    float unscaled = 0;
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    Move(1, 1).SetEase(Ease::Linear);
    int calls = 0, scaledCalls = 0;
    // The last argument makes the call ignore the time scale; the one below leaves it out and
    // stands still while the scale is 0.
    Tweens::DelayedCall(0.25f, [&] { ++calls; }, true);
    Tweens::DelayedCall(0.25f, [&] { ++scaledCalls; });
    Engine::Time::SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    // Each frame now counts 0.2 s of game time. Two of them bring the scaled tween to 0.4 and take
    // the scaled call past its 0.25 s.
    Engine::Time::SetTimeScale(2);
    Frames(2);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
}

TEST_F(TweenTests, DelaysHoldTheStartValueUntilTheyPass) {
    value = 2;
    Tween tween = Move(4, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // Steps of 0.125 are exact in binary, so the 0.5 s delay is met without rounding. Three of
    // them make 0.375 s, still inside the delay.
    Frames(3, 0.125);
    value = 3; // read as the start when the delay is over
    Frames(5, 0.125);
    // The delay ends after one more step and the other four play half of the tween: from 3 to 4
    // that is 3.5, while a start value read too early would give 3.
    EXPECT_FLOAT_EQ(value, 3.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f) << "elapsed time leaves out the delay";
}

TEST_F(TweenTests, IntAndColourTweensBlendTheirValues) {
    int count = 0;
    glm::vec4 colour(1, 1, 1, 1);
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(1, 0, 0, 1), 1.0f)
        .SetEase(Ease::Linear);
    Frames(5);
    // Half of the way to 10; the same half takes green from 1 to 0.5, and red has equal ends and
    // stays.
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(colour.r, 1);
}

TEST_F(TweenTests, ASequenceAppendsAndJoinsInTimelineOrder) {
    float other = 0;
    std::vector<std::string> events;
    Tween first = Move(1, 0.5f).SetEase(Ease::Linear);
    Engine::Sequence sequence = Tweens::CreateSequence();
    sequence.Append(first)
        .Join(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .Append(Move(0, 0.3f).SetEase(Ease::Linear));
    sequence.OnComplete([&] { events.push_back("complete"); });
    // 0.5 s for the first tween with the joined one beside it, 0.2 s of pause and 0.3 s for the
    // last: a join adds no length here.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Frames(3);
    // At 0.3 s both tweens have played 0.3 / 0.5 = 0.6 of their way, so the one that goes to 2
    // stands at 1.2.
    EXPECT_NEAR(value, 0.6f, 1e-4f);
    EXPECT_NEAR(other, 1.2f, 1e-4f);
    Frames(4);
    EXPECT_NEAR(value, 1, 1e-4f) << "the last tween starts from where the first ended";
    EXPECT_NEAR(other, 2.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(value, 0, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(first.IsActive()) << "nested tweens end with their sequence";
}

TEST_F(TweenTests, AnEndlessBlinkRestartsFromItsFirstValueAndAnEasedSequenceEasesItsTimeline) {
    value = 0;
    Engine::Sequence blink = Tweens::CreateSequence();
    blink.Append(Move(1, 0.5f).SetEase(Ease::Linear)).Append(Move(0, 0.5f).SetEase(Ease::Linear));
    blink.SetLoops(-1).SetEase(Ease::Linear);
    Frames(12);
    // 1.2 s is 0.2 s into the second loop, so the rising half stands at 0.2 / 0.5 = 0.4. The loop
    // has to begin from the recorded 0 again.
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(value, 0.6f, 1e-4f) << "second loop, falling half";
    EXPECT_TRUE(blink.IsActive());
    blink.Kill();

    float scale = 1;
    Engine::Sequence pulse = Tweens::CreateSequence();
    pulse
        .Append(Tweens::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(
            Tweens::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.2f).SetEase(Ease::Linear));
    pulse.SetEase(Ease::InOutQuad);
    Frame(0.1);
    // A quarter of the 0.4 s timeline eases to 0.125, which is 0.05 s. That is a quarter of the
    // first 0.2 s tween, so scale is 1.05.
    EXPECT_NEAR(scale, 1.0f + 0.2f * (Engine::Evaluate(Ease::InOutQuad, 0.25f) * 0.4f / 0.2f), 1e-4f);
}

TEST_F(TweenTests, AYoyoPairInsideAnEndlessSequence) {
    Engine::Sequence sequence = Tweens::CreateSequence();
    // The two yo-yo loops fill one second: up to 0.3 in the first half, back to 0 in the second.
    sequence.Append(Tweens::Value(0.0f, 0.3f, 0.5f, [this](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(2, LoopType::Yoyo));
    sequence.SetLoops(-1);
    Frames(5);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    Frames(4);
    // At 0.9 s there is 0.1 s left of the falling half, a fifth of it, so 0.3 * 0.2 = 0.06.
    EXPECT_NEAR(value, 0.06f, 1e-4f);
    Frames(3);
    // At 1.2 s the second round has risen for 0.2 s of its 0.5 s: 0.3 * 0.4 = 0.12.
    EXPECT_NEAR(value, 0.12f, 1e-4f) << "the next loop rises again";
}

TEST_F(TweenTests, KillByTargetAndAwaiting) {
    int marker = 0;
    // The target is just an address used as a tag; Kill() ends every tween that carries it and
    // returns how many there were.
    Tween tagged = Move(1, 1).SetTarget(&marker);
    Move(1, 1).SetTarget(&marker);
    EXPECT_EQ(Tweens::Kill(&marker), 2);
    EXPECT_FALSE(tagged.IsActive());

    struct Probe {
        static Engine::Task<> Await(Tween tween) { co_await tween; }
    };
    Tween played = Move(1, 0.3f);
    Engine::Task<> waiting = Probe::Await(played);
    Frames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    Frame();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully()) << "resumed later in the frame the tween ended in";
    // Awaiting a tween that has already ended does not suspend.
    EXPECT_TRUE(Probe::Await(played).IsCompleted());
}

TEST_F(TweenTests, WaitingWithATokenKillsTheTweenWhenTheTokenFires) {
    int completed = 0;
    Engine::CancellationSource source;
    Tween tween = Move(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Engine::Task<> waiting = Engine::WaitForTween(tween, source.Token());
    Frames(3);
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(tween.IsActive());
    // The value stays where three frames had left it: the tween is killed by the token, neither
    // played on nor jumped to its end.
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(completed, 0);
}

} // namespace
