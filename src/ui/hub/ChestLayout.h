#pragma once
// ChestLayout: the treasure chest of the hub's reward dialogs: a wooden chest with a lid that flies open, the light
// and the coins inside, and a pill with the amount below it, all under one animator (ChestAnimations). The dialog
// puts its open, claim and reward buttons under the returned stage, so the chest's states can switch them.
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/Layout.h"

namespace Game::UI::Layout {

struct ChestParts {
    Engine::GameObject& stage; // holds the chest and the dialog's buttons
    Engine::Animator& animator;
    Engine::Label& coinText; // the amount on the chest's pill
};
// The chest in the upper part of the stage, whose place the buttons share below it.
ChestParts Chest(Engine::GameObject& parent, Place stagePlace, glm::vec2 chestAt);

} // namespace Game::UI::Layout
