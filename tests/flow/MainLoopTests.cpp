// The main loop's rule between two flows: None ends the loop quietly, another state runs next, and a flow that
// returns the state it ran in is a fault that ends the loop.
#include "flow/GameController.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using State = Game::GameController::State;

TEST(MainLoop, NoneEndsTheLoopAnotherStateRunsNextAndTheSameStateIsAFault) {
    struct Case {
        State current;
        State next;
        std::optional<State> runs; // none: the loop ends
    };
    const Case cases[] = {
        {State::LoadHome, State::Home, State::Home},
        {State::Home, State::LoadLevel, State::LoadLevel},
        {State::Result, State::LoadLevel, State::LoadLevel},
        {State::Home, State::None, std::nullopt},
        {State::Game, State::None, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::GameController::Transition(c.current, c.next), c.runs)
            << Game::GameController::StateName(c.current) << " -> " << Game::GameController::StateName(c.next);
    for (const State same : {State::Home, State::Game, State::Upgrade}) {
        try {
            Game::GameController::Transition(same, same);
            ADD_FAILURE() << Game::GameController::StateName(same) << " went on";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "State is not changed");
        }
    }
}

} // namespace
