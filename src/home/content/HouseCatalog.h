#pragma once
// HouseCatalog: what each room holds and how each house looks, read with the room shapes from
// Assets/_Game/MyHouse/Houses.json. Every room has the fixed props "Walls" and "Floors" and a few pieces of
// furniture placed in room space: cell (0, 0) of the room is centred on its origin, one unit per cell, yaw in
// degrees clockwise from above. A prop look is named "{PrefabName}_{PropName}_{n}" (n = 1.. the pattern, or
// "default" for the look of walls and floors before they are bought); LookColours answers its colours.
// Misuse: asking before the asset root is set.
#include "home/content/Furniture.h"
#include "home/content/RoomShapes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::HouseContent {

inline constexpr std::string_view WallsProp = "Walls";
inline constexpr std::string_view FloorsProp = "Floors";

struct PlacedProp {
    std::string PropName;
    std::string Model;
    glm::vec2 Position{0}; // x, z in room space
    float Yaw = 0;
};

struct RoomPlan {
    std::string PrefabName;
    int HouseNum = 0;
    std::vector<PlacedProp> Furniture;
};

struct HouseTheme {
    std::string Name;
    glm::vec4 Walls{1}, Trim{1}, Floors{1}, Grass{1}, Weeds{1}, Accent{1};
    int Shift = 0; // turns the furniture patterns so each house opens on its own colours
};

const RoomPlan* FindRoomPlan(std::string_view prefabName);
// House 1..5; throws std::out_of_range for another number.
const HouseTheme& Theme(int houseNum);

// The look of one prop in one pattern, as the template of its name shows it.
struct PropLook {
    const RoomShape* Room = nullptr;
    std::string PropName;
    int Pattern = 0;                       // 0 is the default look
    const FurnitureModel* Model = nullptr; // null for walls and floors
    LookColours Colours{};
};

std::string LookName(std::string_view prefabName, std::string_view propName, int pattern);
// The look a name stands for, or none when the room, the prop or the pattern does not exist.
std::optional<PropLook> FindLook(std::string_view lookName);
// The patterns a prop offers (at least three), and which of them a rewarded ad unlocks.
int PatternCount(std::string_view propName, const FurnitureModel* model);
std::vector<int> RewardPatterns(std::string_view propName, const FurnitureModel* model);
bool HasDefaultLook(std::string_view propName);

namespace detail {
// The parsed file, shared with RoomShapes.
struct Houses {
    std::vector<RoomShape> shapes;
    std::vector<RoomPlan> plans;
    std::vector<HouseTheme> themes;
};
const Houses& Get();
} // namespace detail

} // namespace Game::HouseContent
