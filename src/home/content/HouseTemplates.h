#pragma once
// HouseTemplates: answers the template addresses of the houses from the catalogues: the room of every room block
// ("Assets/_Game/MyHouse/Blocks/{PrefabName}_Room.prefab") and every look of its props
// ("Assets/_Game/MyHouse/Blocks/_Props/{LookName}.prefab"). A room holds its props, each at its place, and a wall
// controller; a look is the prop's parts in that pattern's colours with a box collider on the layer the pointer
// input picks props on. The walls' looks carry the height switchers of every wall piece and pillar.
// Misuse: registering before the asset root is set (the catalogues would be empty).
#include "engine/scene/GameObject.h"
#include "home/content/HouseCatalog.h"

#include <string>
#include <string_view>

namespace Game::HouseContent {

inline constexpr std::string_view PropLayer = "UpgradedProp";

// The wall heights of the three switcher visuals.
inline constexpr float TallWall = 0.9f;
inline constexpr float MediumWall = 0.42f;
inline constexpr float ShortWall = 0.1f;

std::string RoomTemplateAddress(std::string_view prefabName);
std::string PropTemplateAddress(std::string_view lookName);

// Registers every room and look template, the weeds and the upgrade effect, and the materials they use.
void RegisterHouseTemplates();

void BuildRoom(Engine::GameObject& root, const RoomPlan& plan);
void BuildLook(Engine::GameObject& root, const PropLook& look);

} // namespace Game::HouseContent
