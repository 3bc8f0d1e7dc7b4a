#pragma once
// ParticleSystem: emits, moves and draws particles as camera-facing quads. Its live particles can be read and
// written back, so other components can steer them (extra gravity, attraction).
// Misuse: keeping the span from GetParticles past a write; SetParticles copies what it is given.
#include "engine/render/Particle.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/WorldDrawable.h"

#include <span>
#include <vector>

namespace Engine {

class ParticleSystem : public WorldDrawable {
public:
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    void Play();
    // Stops emitting; live particles play out unless clear is set.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Copies up to buffer's size of the live particles into it and returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles with the first count of these (at most maxParticles).
    void SetParticles(std::span<const Particle> particles, int count);
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances by dt seconds; the frame's update calls it with the frame time.
    void Simulate(float deltaTime);

    void FillDrawList(DrawList& list, const Camera& camera) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Particle Spawn() const;
    glm::vec4 ColorAt(float age) const;
    float SizeAt(float age) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;         // seconds into the current cycle
    float _emissionDebt = 0; // fractional particles owed by the rate
};

} // namespace Engine
