#pragma once
// OverlayLayer: puts an object and everything below it on the layer "IgnorePointerOver" and keeps its pointer
// targets, for the house overlays whose buttons and scrolling work while a room is dragged across them.
#include "engine/scene/GameObject.h"

namespace Game::UI {

void PutOnOverlayLayer(Engine::GameObject& root);

} // namespace Game::UI
