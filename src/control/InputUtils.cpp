/*
 * Asks the event system what lies under the pointer, through its own pointer test first or a hit
 * test at a screen point.
 */
#include "control/InputUtils.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Input.h"

#include <algorithm>

namespace Game::InputUtils {

bool IsPointerOverUIObject() {
    if (Engine::EventSystem::IsPointerOverGameObject(0))
        return true;
    if (Engine::Input::TouchCount() > 0)
        return !Engine::EventSystem::Hits(Engine::Input::GetTouch(0).position).empty();
    return false;
}

bool IsPointerOverUIObject(std::string_view ignoreLayerName) {
    const glm::vec2 point =
        Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
    const int ignored = Engine::Layers::NameToLayer(ignoreLayerName);
    const auto hits = Engine::EventSystem::Hits(point);
    // A single hit off the ignored layer is enough, even among hits on that layer; no hits at all
    // gives false.
    return std::any_of(hits.begin(), hits.end(),
                       [ignored](const Engine::PointerHit& hit) { return hit.layer != ignored; });
}

} // namespace Game::InputUtils
