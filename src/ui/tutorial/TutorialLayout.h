#pragma once
// TutorialLayout: the pieces the tutorial overlays are built from. A message box holds its alternative frames
// (TutorialStyle picks one) under the animated "Box"; a finger is an object whose position is the fingertip,
// with the hand and a press ripple below it. Neither takes pointers.
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/tutorial/TutorialStyle.h"

#include <string>
#include <vector>

namespace Game::UI::TutorialLayout {

struct MessageParts {
    Engine::GameObject& root; // always active; its animator shows and hides the box
    Engine::Animator& animator;
    Engine::GameObject& box;
    TutorialStyle::Style style;
};
MessageParts MessageBox(Engine::GameObject& parent, const std::string& name, Layout::Place place);
// A message on the box, over its frames; empty key: the behaviour writes it.
Engine::Label& Message(const MessageParts& parts, const std::string& name, const std::string& key = "");

// A finger pointing with its tip at the object's position; its animator taps in place until told otherwise.
Engine::GameObject& Finger(Engine::GameObject& parent, Layout::Place place = Layout::Center(glm::vec2(0)));

} // namespace Game::UI::TutorialLayout
