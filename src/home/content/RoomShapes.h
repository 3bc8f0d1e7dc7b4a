#pragma once
// RoomShapes: the footprint of every room of the five houses, by its block template name (the room master's
// PrefabName, "House{h}_Room{nn}", nn = 01..18). A room is a Width x Depth rectangle of cells: cell (0, 0) is its
// minimum corner and stands at the block's origin, cell (x, z) at local (x, 0, z), x < Width along world +x and
// z < Depth along world +z. Every side on the rim of the rectangle is an outer wall; the sides between two cells
// of the room have none. A block template needs just that: one cell per (x, z) with LocalCoordinate (x, z), its wall
// flags from HasWall, and the name label showing BlockNameKey (the room's English name, a key of the room-name
// table). HomeSpot is where the room stands when all 18 rooms of its house fill the 9 x 8 grid together.
// Read from Assets/_Game/MyHouse/Houses.json on first use.
// Misuse: asking before the asset root is set; the table would come back empty (and say so in the log).
#include "data/grid/Coordinate.h"
#include "data/grid/Direction.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::HouseContent {

inline constexpr int HouseCount = 5;
inline constexpr int RoomsPerHouse = 18;

struct RoomShape {
    std::string PrefabName;
    std::string BlockNameKey;
    int HouseNum = 0;
    int BlockId = 0; // 100 x (HouseNum - 1) + room number
    int Width = 1;
    int Depth = 1;
    Coordinate HomeSpot;

    // Every cell, x-major: (0, 0), (0, 1), ..., (1, 0), ...
    std::vector<Coordinate> Cells() const;
    bool Contains(Coordinate cell) const;
    // True on the rim of the rectangle; false between two cells of the room and for a cell outside it.
    bool HasWall(Coordinate cell, Direction side) const;
};

// All rooms, house by house, each house in room-number order.
const std::vector<RoomShape>& RoomShapes();
// The room of a block template name, or null.
const RoomShape* FindRoomShape(std::string_view prefabName);
// The template name of room n (1..18) of a house: "House2_Room07".
std::string RoomPrefabName(int houseNum, int roomNumber);

} // namespace Game::HouseContent
