#pragma once
// CustomParticleGravity: extra gravity for the particle system on its object, added to every live particle's
// velocity each frame. The particle buffer is reused and only grows.
#include "engine/render/Particle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game {

class CustomParticleGravity : public Engine::Component {
public:
    glm::vec3 GravityDirection() const { return _gravityDirection; }
    void SetGravityDirection(glm::vec3 direction) { _gravityDirection = direction; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }

protected:
    void Update() override;

private:
    glm::vec3 _gravityDirection{0, -1, 0};
    float _gravityModifier = 0;
    std::vector<Engine::Particle> _particles;
};

} // namespace Game
