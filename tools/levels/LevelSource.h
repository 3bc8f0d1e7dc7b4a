#pragma once
// The hand-made level source: one text file per level, each stage drawn as a floor plan of room letters, with
// the rooms' names, their doors and gimmicks in plain lines below it (README.md gives the words).
// Walls follow from the plan: a side is open between two cells of one room and a wall everywhere else.
// Misuse: naming a room that is not in the block-name table; the parser refuses it like any other fault.
#include "data/master/LevelMaster.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Levels {

struct StageSource {
    std::string Name;
    int Time = 0;
    Game::Master::LevelMaster Record;
};

struct LevelSource {
    int Number = 0;
    bool IsHard = false;
    std::vector<StageSource> Stages;
};

// Throws std::runtime_error "file:line: what is wrong" for anything it cannot read.
LevelSource ParseLevel(const std::filesystem::path& file, const std::set<std::string>& roomNames);

} // namespace Levels
