#pragma once
// ChestAnimations: the animator controller of the hub's chest dialogs, built once and shared. It answers "ChestIdle"
// (the closed chest rocks, only the open button shows), "ChestOpen" (the lid flies up, light and coins rise, and the
// claim and reward buttons take over from the open button after OpenSeconds) and "GetItemWithoutChest" (the coins
// alone, ready to claim). The states alone switch the buttons, found by name below the animator: "OpenChest", "Claim"
// and "Reward" (a dialog without one simply lacks it). The chest's parts are "Chest/Box/Lid", "Chest/Box/Base",
// "Chest/Glow" and "Chest/Coins". Misuse: showing or hiding those buttons from code (the animator sets them back at its
// next frame).
#include "engine/canvas/animation/AnimatorController.h"

#include <glm/glm.hpp>
#include <memory>

namespace Game::UI::ChestAnimations {

inline constexpr const char* Idle = "ChestIdle";
inline constexpr const char* Open = "ChestOpen";
inline constexpr const char* GetItemWithoutChest = "GetItemWithoutChest";

inline constexpr const char* OpenButton = "OpenChest";
inline constexpr const char* ClaimButton = "Claim";
inline constexpr const char* RewardButton = "Reward";

// Where the parts rest on the closed chest, from the middle of the chest.
inline constexpr glm::vec2 LidRest{0, 120};
inline constexpr glm::vec2 BaseRest{0, -50};
inline constexpr glm::vec2 CoinsRest{0, 50};
// Seconds from the first shake of the lid to the buttons that take the coins.
inline constexpr float OpenSeconds = 0.7f;

std::shared_ptr<const Engine::AnimatorController> Chest();

} // namespace Game::UI::ChestAnimations
