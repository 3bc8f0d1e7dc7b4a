#pragma once
// The test player's commands. Each boots the game on its own session, plays by pointer alone and fails (returns
// false) on any problem the session records: a logged error, a missing text, a stall, a game that stops.
#include "playtest/driver/Session.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Playtest {

struct LevelsOutcome {
    bool ok = false;
    int fromLevel = 0; // the level the data folder held
    int level = 0;     // the level it holds now
    int coins = 0;
    std::vector<std::string> tapped; // "screen/button", in order
    std::vector<std::string> problems;
};

// Clears the next count levels from whatever the data folder holds, and comes back to the home screen; with a
// pointer log, writes there every press, move and release it made (PointerLog).
LevelsOutcome PlayLevels(const SessionOptions& options, int count,
                         const std::optional<std::filesystem::path>& pointerLog = std::nullopt);

struct TourOutcome {
    bool ok = false;
    std::vector<std::filesystem::path> shots;
    std::vector<std::string> problems;
};

// Plays the first levels and writes a picture of every screen the road shows, once each, in the order met; then
// pictures the screens the road never meets (Gallery).
TourOutcome Tour(const SessionOptions& options, const std::filesystem::path& shots);

} // namespace Playtest
