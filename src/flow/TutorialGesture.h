#pragma once
// TutorialGesture: the first tutorial's drag, from the middle of a room in the tray to the point where a finger
// must let go for the room to land in its place. A lifted room grows to full size about its bottom centre and its
// bottom line floats `zOffset` ahead of the finger, so the gesture ends that far short of the place.
// Misuse: asking for a room that is not in its tray slot (a lifted or placed room has no tray middle).
#include "board/Block.h"
#include "board/Stage.h"

#include <glm/glm.hpp>

namespace Game::TutorialGesture {

struct Path {
    glm::vec3 from;
    glm::vec3 to;
};

Path DragPath(const Game::Stage& stage, const Block& block, float zOffset);

} // namespace Game::TutorialGesture
