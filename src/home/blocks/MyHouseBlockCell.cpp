/*
 * Holds per-side wall flags and parts in arrays indexed by the direction's numeric value, and
 * toggles the floor-plan mark if there is one.
 */
#include "home/blocks/MyHouseBlockCell.h"

#include <stdexcept>

namespace Game {

std::size_t MyHouseBlockCell::SideIndex(Direction dir) {
    // A negative value turns into a huge unsigned one, so the single upper check catches both
    // ends.
    const auto index = static_cast<std::size_t>(dir);
    if (index >= 4)
        throw std::out_of_range("dir");
    return index;
}

glm::vec3 MyHouseBlockCell::Position() const { return Transform().Position(); }

bool MyHouseBlockCell::HasWall(Direction dir) const {
    // Does not use SideIndex, which would throw instead of answering false.
    const auto index = static_cast<std::size_t>(dir);
    return index < 4 && _hasWall[index];
}

void MyHouseBlockCell::ShowFloorPlan() {
    if (_floorPlan)
        _floorPlan->SetActive(true);
}

void MyHouseBlockCell::HideFloorPlan() {
    if (_floorPlan)
        _floorPlan->SetActive(false);
}

void MyHouseBlockCell::SetPart(Direction dir, MyHouseBlockCellPart& part) { _parts[SideIndex(dir)] = part; }

void MyHouseBlockCell::SetWallForEditor(Direction dir, bool hasWall) { _hasWall[SideIndex(dir)] = hasWall; }

// Passes the flag to the part only; _hasWall, which HasWall reads, changes through
// SetWallForEditor.
void MyHouseBlockCell::SetupPartForEditor(Direction dir, bool hasWall) {
    if (MyHouseBlockCellPart* part = _parts[SideIndex(dir)].Get())
        part->Setup(hasWall);
}

} // namespace Game
