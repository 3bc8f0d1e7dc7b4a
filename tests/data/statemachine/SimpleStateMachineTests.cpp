/*
 * Checks a state machine whose exit, transit and enter steps are coroutines, by comparing a shared
 * journal of step names with the expected order. With true, ChangeState starts the change inside
 * the call; with false it reserves the state, and an Update that finds no change running carries
 * it out. One reservation is held at a time. Each step writes its name before it waits or throws,
 * so the journal shows what started, not what finished.
 */
#include "data/statemachine/SimpleStateMachineAsync.h"
#include "engine/async/Yield.h"
#include "support/AsyncFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Game {
enum class Mode { None, A, B, C };
// A value outside the four names comes back as its number, so static_cast<Mode>(9) gives "9". The
// array must follow the order of the enumerators.
inline std::string ToString(Mode mode) {
    constexpr const char* names[] = {"None", "A", "B", "C"};
    const int index = static_cast<int>(mode);
    return index >= 0 && index < 4 ? names[index] : std::to_string(index);
}
} // namespace Game

namespace {

using Engine::CancellationToken;
using Engine::Task;
using Game::Mode;

struct Journal {
    std::vector<std::string> steps;
    int enterFrames = 0; // frames the enter steps wait
    bool failEnter = false;
};

// The name is taken by value because callers pass a temporary string, which would be gone when an
// enter step resumes after a frame. Only enter steps wait or fail; exit and transit steps finish
// inside the call.
Task<> Step(Journal* journal, std::string name, CancellationToken token) {
    journal->steps.push_back(name);
    if (name.starts_with("enter")) {
        for (int i = 0; i < journal->enterFrames; ++i)
            co_await Engine::NextFrame(token);
        if (journal->failEnter)
            throw std::runtime_error("enter failed");
    }
}

class SimpleStateMachine : public Testing::AsyncFixture {
protected:
    void Register(Game::SimpleStateMachineAsync<Mode>& machine, Mode mode) {
        const std::string name = Game::ToString(mode);
        // The actions hold a pointer to the fixture's journal and nothing of the machine, so they
        // stay valid when MakeMachine returns the machine.
        Journal* j = &journal;
        machine.RegisterAction(
            mode, [j, name](CancellationToken t) { return Step(j, "enter " + name, t); },
            [j, name](float) { j->steps.push_back("update " + name); },
            [j, name](CancellationToken t) { return Step(j, "exit " + name, t); }, nullptr);
    }
    Game::SimpleStateMachineAsync<Mode> MakeMachine(CancellationToken token = {}) {
        Game::SimpleStateMachineAsync<Mode> machine(token);
        for (Mode mode : {Mode::A, Mode::B, Mode::C})
            Register(machine, mode);
        Journal* j = &journal;
        machine.RegisterTransitionAction(Mode::A, Mode::B,
                                         [j](CancellationToken t) { return Step(j, "transit A-B", t); });
        return machine;
    }
    Journal journal;
};

TEST_F(SimpleStateMachine, ChangesExitTransitAndEnterInOrder) {
    auto machine = MakeMachine();
    machine.ChangeState(Mode::A, true);
    EXPECT_EQ(machine.State(), Mode::A);
    EXPECT_EQ(machine.PrevState(), Mode::None);
    machine.ChangeState(Mode::B, false);
    // One Update does the whole reserved change and then updates the new state, hence "update B"
    // from the same call.
    machine.Update(0.1f);
    machine.ChangeState(Mode::A, true);
    // Only A to B has a transition action, so the way back goes from exit B straight to enter A.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"enter A", "exit A", "transit A-B", "enter B", "update B",
                                                       "exit B", "enter A"}));
    EXPECT_EQ(machine.PrevState(), Mode::B);
}

TEST_F(SimpleStateMachine, ASecondReservationIsRefusedAndOneMadeDuringAChangeWaitsForIt) {
    auto machine = MakeMachine();
    machine.ChangeState(Mode::B, false);
    try {
        machine.ChangeState(Mode::C, false);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not Change State. Duplicate request. NewState=C, ReservedState=B, CurState=None");
    }
    machine.Update(0.1f);
    EXPECT_EQ(machine.State(), Mode::B);

    journal.enterFrames = 2;
    machine.ChangeState(Mode::C, true);
    // Accepted because the earlier Update used up B's reservation, and the change to C that is
    // still running does not count as one.
    machine.ChangeState(Mode::A, false);
    machine.Update(0.1f);
    EXPECT_EQ(machine.State(), Mode::C) << "the reservation waits while C enters";
    Frames(2);
    // State already names A here, although A's enter step still has two frames to wait.
    machine.Update(0.1f);
    EXPECT_EQ(machine.State(), Mode::A);
}

TEST_F(SimpleStateMachine, ACancelledMachineTakesNoRequests) {
    Engine::CancellationSource source;
    auto machine = MakeMachine(source.Token());
    machine.ChangeState(Mode::A, true);
    source.Cancel();
    EXPECT_THROW(machine.ChangeState(Mode::B, false), std::runtime_error);
    machine.Update(0.1f);
    EXPECT_EQ(journal.steps, std::vector<std::string>{"enter A"});
    try {
        Register(machine, Mode::A);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "State is already exists. state=A");
    }
}

TEST_F(SimpleStateMachine, AFailedChangeIsLoggedAndLaterChangesStillStart) {
    auto machine = MakeMachine();
    journal.failEnter = true;
    machine.ChangeState(Mode::A, true);
    EXPECT_EQ(errors.size(), 1u);
    journal.failEnter = false;
    machine.ChangeState(Mode::B, false);
    machine.Update(0.1f);
    EXPECT_EQ(machine.State(), Mode::B) << "a failed step must not leave the machine changing for ever";

    machine.ChangeState(static_cast<Mode>(9), true);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_NE(errors.back().find("State not found. state=9"), std::string::npos);
    // Dropping the earlier steps leaves only what this Update adds; B's update step would show
    // here if B were still current.
    journal.steps.clear();
    machine.Update(0.1f);
    EXPECT_TRUE(journal.steps.empty()) << "no current state after a change to an unknown one";
}

} // namespace
