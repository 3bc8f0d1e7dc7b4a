#pragma once
// TrayLegibility: keeps a room's name or a counter readable while its block is shrunk into the tray. Each frame it
// grows its object against the scale it inherits, by less than the shrink (the square of a block at 0.52 keeps
// its name at about 0.85 of full size), and tells a text box the factor so the box can stay as wide as the room.
// Misuse: setting the object's own scale elsewhere after it starts; the start scale is the one it grows from.
#include "engine/scene/Component.h"

#include <functional>
#include <glm/glm.hpp>

namespace Game {

class TrayLegibility : public Engine::Component {
public:
    void SetOnFactor(std::function<void(float factor)> onFactor) { _onFactor = std::move(onFactor); }
    // 1 at full size, growing as the inherited scale falls, never above MaxFactor.
    static float Factor(float inheritedScale);
    static constexpr float MaxFactor = 1.7f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 _startScale{1};
    float _factor = 1;
    std::function<void(float)> _onFactor;
};

} // namespace Game
