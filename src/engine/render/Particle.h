#pragma once
// One live particle, as ParticleSystem::GetParticles hands it out and SetParticles takes it back.
#include <glm/glm.hpp>

namespace Engine {

struct Particle {
    glm::vec3 position{0}; // world or the system's local space, by its simulation space
    glm::vec3 velocity{0};
    float rotation = 0;        // degrees about the view axis
    float angularVelocity = 0; // degrees a second
    glm::vec2 startSize{1};
    glm::vec4 startColor{1};
    float startLifetime = 1;
    float remainingLifetime = 1; // a particle with none left is removed

    // 0 when born, 1 when it dies.
    float Age() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

} // namespace Engine
