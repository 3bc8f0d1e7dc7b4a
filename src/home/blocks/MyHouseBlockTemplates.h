#pragma once
// The room-block templates of the five houses, one per room shape, at "Assets/_Game/MyHouse/Blocks/{PrefabName}
// .prefab": a MyHouseBlock root at the origin cell, one cell per square with its outer walls, floor-plan mark and
// side lines, and the room's name label. Drawn like the puzzle board, so the floor plan reads as one. Run once at
// start, after the board's templates.
#include "home/content/RoomShapes.h"

#include <string>

namespace Game::MyHouseBlockTemplates {

inline constexpr const char* Folder = "Assets/_Game/MyHouse/Blocks/";
std::string Address(const std::string& prefabName);

void Register();
// One template for a room shape; tests register small ones of their own.
void Register(const HouseContent::RoomShape& shape);

} // namespace Game::MyHouseBlockTemplates
