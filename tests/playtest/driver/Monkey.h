#pragma once
// Monkey: the game played for a long while by a player who clears real levels (Player) and, between moves, does
// everything else a phone and its owner do (Chaos), restarting the game now and then, all under one seed. It fails
// on any problem the session records (a logged error, a missing text, a stall), on a game that stops, and on a
// balance that moves without its event (BalanceWatch). It reports which of the main loop's flows it reached.
#include "flow/GameController.h"
#include "playtest/driver/Session.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Playtest {

struct MonkeyOptions {
    std::uint32_t seed = 1;
    double minutes = 5;             // game time played, on the virtual clock; jumps of the wall clock aside
    std::string config = "default"; // MonkeySetup's remote switches
    std::string save = "new";       // and the save it begins from
};

struct MonkeyOutcome {
    bool ok = false;
    double gameSeconds = 0;
    double realSeconds = 0;
    int restarts = 0;
    int fromLevel = 0;
    int level = 0;
    std::map<std::string, int> acts; // Chaos's acts by kind, and the player's taps as "player-tap"
    std::set<Game::GameController::State> flows;
    std::vector<std::string> problems;
};

MonkeyOutcome Monkey(const SessionOptions& options, const MonkeyOptions& monkey);

// Every state of the main loop that has a flow, in order.
std::vector<Game::GameController::State> MainLoopFlows();

} // namespace Playtest
