/*
 * Reads and writes world positions of UI objects. Both functions first apply the chain of
 * rectangles down to the object, so the transforms they then use match the current layout.
 */
#include "ui/result/UiPlacement.h"

#include "engine/canvas/RectTransform.h"

#include <vector>

namespace Game::UI::UiPlacement {

namespace {
// Applies the rectangles from the top of the object's canvas down to it.
void ApplyDownTo(Engine::GameObject& object) {
    // Collected from the object upwards and applied in reverse, because a child's place depends on
    // its parent's rectangle.
    std::vector<Engine::RectTransform*> chain;
    for (Engine::Transform* t = &object.Transform(); t; t = t->Parent())
        if (auto* rect = t->GameObject().GetComponent<Engine::RectTransform>())
            chain.push_back(rect);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Apply();
}
} // namespace

glm::vec3 WorldPosition(Engine::GameObject& object) {
    ApplyDownTo(object);
    return object.Transform().Position();
}

void SetWorldPosition(Engine::GameObject& object, glm::vec3 world) {
    ApplyDownTo(object);
    Engine::Transform& transform = object.Transform();
    const glm::vec3 local = transform.Parent() ? transform.Parent()->InverseTransformPoint(world) : world;
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        // Only the difference is added, so anchors and pivot need no separate handling: from local
        // x 40 to 100, the anchored x grows by 60.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(local - transform.LocalPosition()));
        // The anchored position has no z, so depth is written to the transform directly.
        transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, local.z});
        rect->Apply();
    } else {
        transform.SetLocalPosition(local);
    }
}

} // namespace Game::UI::UiPlacement
