#pragma once
// TutorialAnimations: the animator controllers of the tutorial overlays.
// Message: "Show" pops the child "Box" in, "Hide" fades it out and leaves it inactive (the default state is hidden).
// Finger: the pointing hand under a finger object ("Motion", holding "Hand" and "Ripple"); "Tap" presses in place
// again and again (the default), "Move" presses, drags by a given offset and lets go, "Scroll" swipes up and down.
// Button tutorial: shows the child "Overlay" ("TapButton", "PlaceBlock") or hides it ("Idle", the default).
// Misuse: putting an animator on the object it hides (it would stop with it).
#include "engine/canvas/animation/AnimatorController.h"

#include <glm/glm.hpp>
#include <memory>

namespace Game::UI::TutorialAnimations {

inline constexpr const char* MessageBox = "Box";
inline constexpr const char* Motion = "Motion";
inline constexpr const char* Overlay = "Overlay";

std::shared_ptr<const Engine::AnimatorController> Message();
// The hand's gesture, dragging by `move` canvas units in "Move".
std::shared_ptr<const Engine::AnimatorController> Finger(glm::vec2 move = glm::vec2(0));
std::shared_ptr<const Engine::AnimatorController> ButtonTutorial();

} // namespace Game::UI::TutorialAnimations
