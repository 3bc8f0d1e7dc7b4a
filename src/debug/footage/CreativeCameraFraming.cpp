/*
 * Spreads four camera targets over a fixed rectangle on the ground plane, once, from the settings
 * that Setup stored.
 */
#include "debug/footage/CreativeCameraFraming.h"

#include "engine/core/Log.h"

#include <array>

namespace Game::Dev {

void CreativeCameraFraming::Setup(Engine::TargetGroup& targetGroup, Settings settings) {
    _targetGroup = targetGroup;
    _settings = settings;
}

void CreativeCameraFraming::Awake() {
    if (!_targetGroup || _targetGroup->Targets().size() != TargetCount) {
        Engine::Log::Warning("Invalid target count");
        return;
    }
    // Half sizes, measured from the centre: 11 by 11 with offset 2 gives x from -5.5 to 5.5 and z
    // from -3.5 to 7.5.
    const float w = _settings.maxWidth * 0.5f;
    const float h = _settings.maxHeight * 0.5f;
    const float z = _settings.offset;
    const std::array<glm::vec3, TargetCount> corners = {{{w, 0, z + h}, {-w, 0, z + h}, {w, 0, z - h}, {-w, 0, z - h}}};
    // An entry whose object is gone is skipped, and the others are still placed.
    for (std::size_t k = 0; k < corners.size(); ++k)
        if (Engine::GameObject* target = _targetGroup->Targets()[k].target.Get())
            target->Transform().SetPosition(corners[k]);
}

} // namespace Game::Dev
