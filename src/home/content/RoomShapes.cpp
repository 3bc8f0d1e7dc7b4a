/*
 * Answers questions about a room's rectangle of cells and looks rooms up by name in the loaded
 * catalogue.
 */
#include "home/content/RoomShapes.h"

#include "home/content/HouseCatalog.h"

#include <fmt/format.h>

namespace Game::HouseContent {

std::vector<Coordinate> RoomShape::Cells() const {
    std::vector<Coordinate> cells;
    for (int x = 0; x < Width; ++x)
        for (int z = 0; z < Depth; ++z)
            cells.emplace_back(x, z);
    return cells;
}

bool RoomShape::Contains(Coordinate cell) const {
    return cell.I() >= 0 && cell.I() < Width && cell.J() >= 0 && cell.J() < Depth;
}

// A side has a wall when crossing it leaves the room. In a 2 x 1 room each cell has three walls,
// as the side they share leads to the other cell.
bool RoomShape::HasWall(Coordinate cell, Direction side) const {
    return Contains(cell) && !Contains(cell.GetNeighbor(side));
}

const std::vector<RoomShape>& RoomShapes() { return detail::Get().shapes; }

const RoomShape* FindRoomShape(std::string_view prefabName) {
    for (const RoomShape& shape : RoomShapes())
        if (shape.PrefabName == prefabName)
            return &shape;
    return nullptr;
}

std::string RoomPrefabName(int houseNum, int roomNumber) {
    return fmt::format("House{}_Room{:02}", houseNum, roomNumber);
}

} // namespace Game::HouseContent
