#pragma once
// MyHouseLevelConverter: one room of a level as the shape of a house room, and back. A house room knows only walls:
// every side that carries anything becomes one; shapes stay. Names, gimmicks, entrances, decoys and grid locks are
// not carried over, nor is the house room's ID back into a level. The level given is not changed.
#include "data/master/LevelMaster.h"

#include <string>

namespace StageEdit::MyHouseLevelConverter {

// Throws std::out_of_range "Invalid block index." for an index outside the level's rooms.
Game::Master::MyHouseBlockMaster ConvertLevelToMyHouseBlock(const Game::Master::LevelMaster& levelMaster,
                                                            int blockIndex, const std::string& id);
Game::Master::LevelMaster ConvertMyHouseBlockToLevel(const Game::Master::MyHouseBlockMaster& blockMaster);

} // namespace StageEdit::MyHouseLevelConverter
