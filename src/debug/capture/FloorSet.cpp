#include "debug/capture/FloorSet.h"

#include "debug/ToolStage.h"
#include "debug/capture/DebugQuilWallFloor.h"
#include "home/content/RoomShapes.h"

#include <fmt/format.h>

namespace Game::Dev::FloorSet {

// Far enough that the largest room, three by three, fills most of a square picture.
constexpr float CameraDistance = 8;
constexpr glm::vec2 GroundSize{3.9f, 3.9f};
// Every piece as first bought, so the room is finished.
constexpr int FinishedPattern = 1;

std::vector<Engine::Ref<Engine::GameObject>> Build(Engine::Scene& scene, std::optional<int> house) {
    ToolStage::AddCameraAndSun(scene, DebugQuilWallFloor::ShowPosition, CameraDistance);
    ToolStage::AddGround(scene, GroundSize, DebugQuilWallFloor::ShowPosition);
    std::vector<Engine::Ref<Engine::GameObject>> floors;
    Engine::GameObject* houseObject = nullptr;
    int houseNum = 0;
    for (const HouseContent::RoomShape& room : HouseContent::RoomShapes()) {
        if (house && room.HouseNum != *house)
            continue;
        if (room.HouseNum != houseNum) {
            houseNum = room.HouseNum;
            houseObject = &scene.CreateObject(fmt::format("House{}", houseNum));
        }
        const int number = room.BlockId - 100 * (room.HouseNum - 1);
        Engine::GameObject& holder = scene.CreateObject(fmt::format("Room{:02}", number), &houseObject->Transform());
        // Cell (0, 0) stands at the looks' origin; the holder is the middle of the room.
        Engine::GameObject& looks = scene.CreateObject(room.PrefabName, &holder.Transform());
        if (!ToolStage::AddRoomLooks(looks.Transform(), room.PrefabName, FinishedPattern))
            throw std::runtime_error("The room " + room.PrefabName + " has no looks");
        looks.Transform().SetLocalPosition(
            {-(static_cast<float>(room.Width) - 1) / 2, 0, -(static_cast<float>(room.Depth) - 1) / 2});
        floors.emplace_back(holder);
    }
    return floors;
}

} // namespace Game::Dev::FloorSet
