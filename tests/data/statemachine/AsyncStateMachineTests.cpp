/*
 * Drives the asynchronous state machine with coroutine actions that note each start and the token
 * they were given, so a test can compare the order of states and ask later which tokens were
 * cancelled. An action runs up to its first wait inside the call that starts it, goes on when the
 * fixture runs a frame, and the phase it returns becomes the next state. A second Begin is refused
 * until End. Unknown states and changes after cancellation show up as logged errors, not as
 * exceptions.
 */
#include "data/statemachine/ActionState.h"
#include "data/statemachine/AsyncStateMachine.h"
#include "engine/async/Yield.h"
#include "support/AsyncFixture.h"

#include <stdexcept>
#include <vector>

namespace {

using Engine::CancellationToken;
using Engine::Task;
using Game::StateMachine::AsyncStateMachine;

enum class Phase { None, Intro, Play, Outro };

// The two lists grow together, so tokens[i] belongs to the run noted in started[i].
struct Record {
    std::vector<Phase> started;
    std::vector<CancellationToken> tokens;
};

// Waits a frame, honouring its token, then goes on to the next phase.
Task<Phase> Then(Record* record, Phase self, Phase next, CancellationToken token) {
    record->started.push_back(self);
    record->tokens.push_back(token);
    co_await Engine::NextFrame(token);
    co_return next;
}

// Ignores its token: it finishes its frame whatever happens, then names a next phase.
Task<Phase> Stubborn(Record* record, Phase next, CancellationToken token) {
    record->started.push_back(Phase::Play);
    record->tokens.push_back(token);
    co_await Engine::NextFrame();
    co_return next;
}

class AsyncStateMachines : public Testing::AsyncFixture {
protected:
    Record record;
};

TEST_F(AsyncStateMachines, EachStateRunsItsActionAndGoesOnToTheStateItReturns) {
    AsyncStateMachine<Phase> machine({});
    Record* r = &record;
    machine.RegisterAction(Phase::Intro, [r](CancellationToken t) { return Then(r, Phase::Intro, Phase::Play, t); });
    machine.RegisterAction(Phase::Play, [r](CancellationToken t) { return Then(r, Phase::Play, Phase::Play, t); });
    EXPECT_THROW(machine.RegisterAction(Phase::Intro, nullptr), std::runtime_error);
    machine.Begin(Phase::Intro);
    EXPECT_THROW(machine.Begin(Phase::Intro), std::runtime_error);
    // Frame one ends Intro and starts Play; frame two ends Play, which returns itself and starts
    // again. That makes three starts and a previous state of Play.
    Frames(2);
    EXPECT_EQ(record.started, (std::vector<Phase>{Phase::Intro, Phase::Play, Phase::Play}));
    EXPECT_EQ(machine.PrevState(), Phase::Play);
    EXPECT_TRUE(record.tokens[1].IsCancellationRequested()) << "a state that returns itself runs with a fresh token";
    EXPECT_FALSE(record.tokens[2].IsCancellationRequested());

    machine.End();
    EXPECT_TRUE(record.tokens[2].IsCancellationRequested());
    EXPECT_EQ(machine.State(), Phase::None);
    machine.Begin(Phase::Intro);
    EXPECT_EQ(machine.State(), Phase::Intro);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AsyncStateMachines, AnUnknownStateIsLoggedAndChangesNothing) {
    AsyncStateMachine<Phase> machine({});
    machine.Begin(Phase::Outro);
    EXPECT_EQ(machine.State(), Phase::None);
    ASSERT_EQ(errors.size(), 1u);
    // Outro is the fourth enumerator, so its number in the message is 3.
    EXPECT_NE(errors[0].find("State not found. state=3"), std::string::npos);
}

TEST_F(AsyncStateMachines, TheLateResultOfAnInterruptedActionIsDropped) {
    AsyncStateMachine<Phase> machine({});
    Record* r = &record;
    machine.RegisterAction(Phase::Play, [r](CancellationToken t) { return Stubborn(r, Phase::Outro, t); });
    machine.RegisterAction(Phase::Intro, [r](CancellationToken t) { return Then(r, Phase::Intro, Phase::Intro, t); });
    // Outro is registered so that a late result, if it were used, would really start it and show
    // in the record.
    machine.RegisterAction(Phase::Outro, [r](CancellationToken t) { return Then(r, Phase::Outro, Phase::Outro, t); });
    machine.Begin(Phase::Play);
    machine.ChangeState(Phase::Intro);
    EXPECT_TRUE(record.tokens[0].IsCancellationRequested());
    // Play's wait ends in the first of these frames and returns Outro, while Intro keeps returning
    // itself.
    Frames(3);
    EXPECT_EQ(machine.State(), Phase::Intro) << "the interrupted Play must not start Outro";
    EXPECT_EQ(std::count(record.started.begin(), record.started.end(), Phase::Outro), 0);
}

TEST_F(AsyncStateMachines, CancellingTheOwnersTokenEndsTheRunningStateAndEveryLaterChange) {
    Engine::CancellationSource owner;
    AsyncStateMachine<Phase> machine(owner.Token());
    Record* r = &record;
    machine.RegisterAction(Phase::Intro, [r](CancellationToken t) { return Then(r, Phase::Intro, Phase::Play, t); });
    machine.RegisterAction(Phase::Play, [r](CancellationToken t) { return Then(r, Phase::Play, Phase::Play, t); });
    machine.Begin(Phase::Intro);
    owner.Cancel();
    EXPECT_TRUE(record.tokens[0].IsCancellationRequested());
    // The frame lets the cancelled wait unwind. The single error counted below comes from
    // ChangeState, so ending by cancellation is not logged as a failure.
    Frame();
    machine.ChangeState(Phase::Play);
    EXPECT_EQ(machine.State(), Phase::Intro);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Already cancelled"), std::string::npos);
}

TEST_F(AsyncStateMachines, AnActionStateWithoutDelegatesDoesNothingAtOnce) {
    Game::ActionState empty(nullptr, nullptr, nullptr, nullptr);
    // With no delegate there is nothing to wait for, so the task must be complete without a frame
    // being run.
    EXPECT_TRUE(empty.EnterAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(empty.ExitAsync({}).IsCompletedSuccessfully());
    empty.Update(0.1f);
    empty.FixedUpdate(0.1f);
}

} // namespace
