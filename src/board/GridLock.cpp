/*
 * Holds a lock's cells and threshold, which Grid::UpdateLock reads, and draws the outline of each
 * locked cell from four independent quarters.
 */
#include "board/GridLock.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Game {

// Only stores the values; the displayed count is set when Grid::UpdateLock runs.
void GridLock::Setup(std::vector<Coordinate> coordinates, int requiredUnlockCount) {
    _coordinates = std::move(coordinates);
    _requiredUnlockCount = requiredUnlockCount;
}

void GridLockCell::Setup(bool hasLeft, bool hasUp, bool hasRight, bool hasDown) {
    // quarter name, its horizontal neighbour flag and name, its vertical neighbour flag and name
    struct Quarter {
        const char* name;
        bool horizontal;
        const char* horizontalName;
        bool vertical;
        const char* verticalName;
    };
    const Quarter quarters[] = {{"LeftUp", hasLeft, "Left", hasUp, "Up"},
                                {"RightUp", hasRight, "Right", hasUp, "Up"},
                                {"LeftDown", hasLeft, "Left", hasDown, "Down"},
                                {"RightDown", hasRight, "Right", hasDown, "Down"}};
    for (const Quarter& q : quarters) {
        const std::string base = q.name;
        auto show = [&](const std::string& piece, bool on) {
            if (Engine::Transform* child = Transform().Find(base + piece))
                child->GameObject().SetActive(on);
        };
        // The four conditions exclude each other, so one piece per quarter is on. With only a left
        // neighbour, both left quarters show their Left piece and both right quarters their
        // Corner. Every piece is set on or off, so a repeated Setup leaves nothing from the last
        // one.
        show("Fill", q.horizontal && q.vertical);
        show("Corner", !q.horizontal && !q.vertical);
        show(q.horizontalName, q.horizontal && !q.vertical);
        show(q.verticalName, q.vertical && !q.horizontal);
    }
}

} // namespace Game
