/*
 * Walks the hierarchy depth first, setting the layer on each object before its children; a
 * childless object ends the recursion.
 */
#include "ui/house/OverlayLayer.h"

#include "engine/scene/Layers.h"

namespace Game::UI {

void PutOnOverlayLayer(Engine::GameObject& root) {
    root.SetLayer(Engine::Layers::NameToLayer("IgnorePointerOver"));
    for (Engine::Transform* child : root.Transform().Children())
        PutOnOverlayLayer(child->GameObject());
}

} // namespace Game::UI
