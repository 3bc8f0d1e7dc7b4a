#pragma once
// What a particle system emits and how its particles change: a record of plain fields, set by whoever builds the
// effect. Ranges pick uniformly between their two ends for each new particle.
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

struct FloatRange {
    float min = 0;
    float max = 0;
};

struct ColorKey {
    float time; // 0..1 of a particle's life
    glm::vec4 color;
};

struct SizeKey {
    float time;
    float scale;
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 10;
};

enum class ParticleSpace { Local, World };
enum class EmitterShape { Cone, Sphere };
enum class ParticleLook { Disc, Square };

struct ParticleSettings {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::World;

    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{0.2f, 0.2f};
    // Width over height of each particle; confetti is long and thin.
    float aspect = 1;
    glm::vec4 startColorA{1};
    glm::vec4 startColorB{1};
    FloatRange startRotation{0, 0};
    FloatRange angularVelocity{0, 0};
    // Times the world's gravity of 9.81 down.
    float gravityModifier = 0;
    // Share of speed lost per second.
    float drag = 0;

    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25; // cone half angle, degrees, around the system's forward (+z)
    float shapeRadius = 0.1f;

    // Multiply the start colour and size over a particle's life; empty keeps them.
    std::vector<ColorKey> colorOverLifetime;
    std::vector<SizeKey> sizeOverLifetime;

    ParticleLook look = ParticleLook::Disc;
};

} // namespace Engine
