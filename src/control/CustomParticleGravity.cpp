/*
 * Copies the live particles out of the system, adds one frame's pull to each velocity and writes
 * the same count back.
 */
#include "control/CustomParticleGravity.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Game {

void CustomParticleGravity::Update() {
    Engine::ParticleSystem* system = GameObject().GetComponent<Engine::ParticleSystem>();
    if (!system)
        return;
    const auto capacity = static_cast<std::size_t>(system->Settings().maxParticles);
    if (_particles.size() < capacity)
        _particles.resize(capacity);
    const int count = system->GetParticles(_particles);
    // Frame time makes this an acceleration: modifier 10 over 0.02 s adds 0.2 to the speed along a
    // unit direction.
    const glm::vec3 pull = _gravityDirection * _gravityModifier * Engine::Time::DeltaTime();
    for (int k = 0; k < count; ++k)
        _particles[static_cast<std::size_t>(k)].velocity += pull;
    system->SetParticles(_particles, count);
}

} // namespace Game
