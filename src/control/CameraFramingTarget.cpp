/*
 * Sets the group's four points once, on waking, in world space, so the object's own position does
 * not shift the rectangle.
 */
#include "control/CameraFramingTarget.h"

#include "engine/core/Log.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/GameObject.h"

namespace Game {

void CameraFramingTarget::Awake() {
    Engine::TargetGroup* group = GameObject().GetComponent<Engine::TargetGroup>();
    if (!group || group->Targets().size() != 4) {
        Engine::Log::Warning("Invalid target count");
        return;
    }
    const glm::vec3 corners[] = {
        {HalfWidth, 0, HalfDepth}, {-HalfWidth, 0, HalfDepth}, {HalfWidth, 0, -HalfDepth}, {-HalfWidth, 0, -HalfDepth}};
    // Targets are filled in group order; one whose object is gone is skipped and the others still
    // get their corners.
    for (std::size_t k = 0; k < 4; ++k)
        if (Engine::GameObject* target = group->Targets()[k].target.Get())
            target->Transform().SetPosition(corners[k]);
}

} // namespace Game
