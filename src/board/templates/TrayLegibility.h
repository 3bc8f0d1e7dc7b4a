#pragma once
// TrayLegibility: keeps a room's name or a counter readable while its block is shrunk into the tray. Each frame it
// grows its object against the scale it inherits, by less than the shrink (the square of a block at 0.52 keeps
// its name at about 0.85 of full size).
// Misuse: setting the object's own scale elsewhere after it starts; the start scale is the one it grows from.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Game {

class TrayLegibility : public Engine::Component {
public:
    // 1 at full size, growing as the inherited scale falls, never above MaxFactor.
    static float Factor(float inheritedScale);
    static constexpr float MaxFactor = 1.7f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 _startScale{1};
    float _factor = 1;
};

} // namespace Game
