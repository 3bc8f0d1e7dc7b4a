/*
 * Searches the room's whole subtree; the true argument brings in hidden objects too.
 */
#include "home/rooms/WallController.h"

#include "engine/scene/GameObject.h"

namespace Game {

std::vector<HeightSwitcherController*> WallController::GetHSwitchersControllers() const {
    return GameObject().GetComponentsInChildren<HeightSwitcherController>(true);
}

} // namespace Game
