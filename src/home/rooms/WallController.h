#pragma once
// WallController: sits on a room and finds the height-switcher controllers of its walls, hidden ones included,
// so every look of the walls takes the heights the house gives it.
#include "engine/scene/Component.h"
#include "home/rooms/HeightSwitcherController.h"

#include <vector>

namespace Game {

class WallController : public Engine::Component {
public:
    std::vector<HeightSwitcherController*> GetHSwitchersControllers() const;
};

} // namespace Game
