#include "home/content/RoomShapes.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Game::HouseContent {
namespace {

constexpr std::string_view HousesAddress = "Assets/_Game/MyHouse/Houses.json";

std::vector<RoomShape> LoadShapes() {
    const std::optional<std::string> text = Engine::Assets::LoadText(HousesAddress);
    if (!text) {
        Engine::Log::Error(fmt::format("The room shapes are missing: {}", HousesAddress));
        return {};
    }
    const nlohmann::json houses = nlohmann::json::parse(*text);
    const nlohmann::json& layout = houses.at("Layout");
    std::vector<RoomShape> shapes;
    int houseNum = 0;
    for (const nlohmann::json& house : houses.at("Houses")) {
        ++houseNum;
        int room = 0;
        for (const nlohmann::json& row : house.at("Rooms")) {
            const nlohmann::json& spot = layout.at(room++);
            shapes.push_back({.PrefabName = RoomPrefabName(houseNum, room),
                              .BlockNameKey = row.at("Name").get<std::string>(),
                              .HouseNum = houseNum,
                              .BlockId = 100 * (houseNum - 1) + room,
                              .Width = spot.at(0).get<int>(),
                              .Depth = spot.at(1).get<int>(),
                              .HomeSpot = {spot.at(2).get<int>(), spot.at(3).get<int>()}});
        }
    }
    return shapes;
}

} // namespace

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

bool RoomShape::HasWall(Coordinate cell, Direction side) const {
    return Contains(cell) && !Contains(cell.GetNeighbor(side));
}

const std::vector<RoomShape>& RoomShapes() {
    static const std::vector<RoomShape> shapes = LoadShapes();
    return shapes;
}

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
