/*
 * Keeps two lists of height switchers, walls and pillars, gathered from the objects below it.
 * AutoSetForEditor fills them and the other methods only read them, so until it has run every
 * search comes back empty. The lists hold Refs, and pieces destroyed since are passed over.
 */
#include "home/rooms/HeightSwitcherController.h"

#include "engine/scene/GameObject.h"

namespace Game {

// Scans the whole list and returns plain pointers, good only while the pieces live. No match gives
// an empty vector, not an error.
std::vector<MyHouseHeightSwitcher*> HeightSwitcherController::Matching(const Switchers& switchers,
                                                                       Coordinate localCoord, Direction dir) {
    std::vector<MyHouseHeightSwitcher*> found;
    for (const Engine::Ref<MyHouseHeightSwitcher>& ref : switchers)
        if (MyHouseHeightSwitcher* switcher = ref.Get();
            switcher && switcher->Equal(localCoord.I(), localCoord.J(), dir))
            found.push_back(switcher);
    return found;
}

std::vector<MyHouseHeightSwitcher*> HeightSwitcherController::GetWallSwitchers(Coordinate localCoord,
                                                                               Direction dir) const {
    return Matching(_wallSwitchers, localCoord, dir);
}

std::vector<MyHouseHeightSwitcher*> HeightSwitcherController::GetPillarSwitchers(Coordinate localCoord,
                                                                                 Direction dir) const {
    return Matching(_pillarSwitchers, localCoord, dir);
}

void HeightSwitcherController::SwitchWallHeightToDefault() {
    for (const Switchers* list : {&_wallSwitchers, &_pillarSwitchers})
        for (const Engine::Ref<MyHouseHeightSwitcher>& ref : *list)
            if (MyHouseHeightSwitcher* switcher = ref.Get())
                switcher->SwitchVisualToDefault();
}

// Clears first, so running it again does not list a piece twice. Switchers under any other object
// name are ignored.
void HeightSwitcherController::AutoSetForEditor() {
    _wallSwitchers.clear();
    _pillarSwitchers.clear();
    for (MyHouseHeightSwitcher* switcher : GameObject().GetComponentsInChildren<MyHouseHeightSwitcher>(true)) {
        const std::string& name = switcher->GameObject().Name();
        if (name == WallName)
            _wallSwitchers.emplace_back(switcher);
        else if (name == PillarName)
            _pillarSwitchers.emplace_back(switcher);
    }
}

} // namespace Game
