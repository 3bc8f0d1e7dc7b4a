/*
 * Simulates particles on the CPU and draws them as camera-facing quads. Update hands the frame
 * time to Simulate, which moves and ages the live particles, drops the dead ones and, while
 * playing, adds new ones from bursts and the steady rate. Both sources go through Emit, which
 * keeps the count within maxParticles. FillDrawList only reads the particles, so drawing does not
 * advance them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

namespace Engine {

namespace {

float Pick(FloatRange range) { return Random::Range(range.min, range.max); }

// A soft-edged white disc, made once, that particles tint.
TextureId DiscTexture() {
    static std::unique_ptr<Texture> disc = [] {
        constexpr int size = 64;
        auto texture = std::make_unique<Texture>(size, size);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                // Distance to the rim in texels, clamped, so alpha falls from full to none across
                // the last texel. At 0.99 of the radius it is 0.01 * 32 = 0.32, an alpha of 81.
                const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * size * 0.5f, 0.0f, 1.0f);
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * size + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(edge * 255);
            }
        texture->Write(0, 0, size, size, pixels.data());
        return texture;
    }();
    return disc->Id();
}

// Blends linearly between the two keys around t and holds the end keys outside them. Keys must be
// in ascending time; two at the same time make a step. With keys at 0.2 and 0.6, t = 0.3 mixes in
// a quarter of the second.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty())
        return none;
    if (t <= keys.front().time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return glm::mix(get(keys[i - 1]), get(keys[i]), f);
        }
    return get(keys.back());
}

} // namespace

void ParticleSystem::Awake() {
    if (_settings.playOnAwake)
        Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    // Calling Play while already playing must not restart the cycle. Simulate only fires bursts
    // later than the time it starts from, so those at zero have to be sent here.
    if (!_playing) {
        _time = 0;
        _emissionDebt = 0;
        // Bursts at time zero go out at once.
        for (const ParticleBurst& burst : _settings.bursts)
            if (burst.time <= 0)
                Emit(burst.count);
    }
    _playing = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the cap are dropped, not owed for later; a negative count adds none.
    for (int i = 0; i < count && ParticleCount() < _settings.maxParticles; ++i)
        _particles.push_back(Spawn());
}

Particle ParticleSystem::Spawn() const {
    Particle particle;
    glm::vec3 direction{0, 0, 1};
    glm::vec3 offset{0};
    if (_settings.shape == EmitterShape::Cone) {
        // The square root spreads directions about evenly over the cone's cross-section; a plain
        // random factor would crowd them around the axis.
        const float spread = glm::radians(_settings.shapeAngle) * std::sqrt(Random::Value());
        const float around = Random::Range(0.0f, glm::two_pi<float>());
        direction = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread)};
        offset = glm::vec3(direction.x, direction.y, 0) * _settings.shapeRadius;
    } else {
        // An even pick of height and angle covers a sphere's surface evenly, without bunching at
        // the poles.
        const float z = Random::Range(-1.0f, 1.0f), around = Random::Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {r * std::cos(around), r * std::sin(around), z};
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly.
        offset = direction * _settings.shapeRadius * std::cbrt(Random::Value());
    }
    const float speed = Pick(_settings.startSpeed);
    particle.position = offset;
    particle.velocity = direction * speed;
    // World particles take the emitter's pose once, at birth, and do not follow it afterwards.
    // Local ones stay untransformed until they are drawn.
    if (_settings.simulationSpace == ParticleSpace::World) {
        const Engine::Transform& transform = GameObject().Transform();
        particle.position = transform.TransformPoint(offset);
        particle.velocity = transform.TransformDirection(direction) * speed;
    }
    const float size = Pick(_settings.startSize);
    particle.startSize = {size * _settings.aspect, size};
    // One random value mixes all four channels, so colours lie on the line between A and B.
    particle.startColor = glm::mix(_settings.startColorA, _settings.startColorB, Random::Value());
    particle.rotation = Pick(_settings.startRotation);
    particle.angularVelocity = Pick(_settings.angularVelocity);
    // The floor keeps a zero or negative range from producing a particle that is already dead.
    particle.startLifetime = std::max(Pick(_settings.startLifetime), 1e-3f);
    particle.remainingLifetime = particle.startLifetime;
    return particle;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0)
        return;
    const glm::vec3 gravityWorld{0, -9.81f * _settings.gravityModifier, 0};
    // A w of 0 leaves out the translation. Turning gravity into local space keeps particles
    // falling towards world down when the emitter is tilted.
    const glm::vec3 gravity = _settings.simulationSpace == ParticleSpace::World
                                  ? gravityWorld
                                  : glm::vec3(GameObject().Transform().WorldToLocal() * glm::vec4(gravityWorld, 0));
    // The power makes drag independent of the frame rate: with drag 0.5, one step of a second
    // keeps 0.5, and two half-second steps keep 0.707 * 0.707, again 0.5.
    const float keep = std::pow(std::max(1 - _settings.drag, 0.0f), deltaTime);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + gravity * deltaTime) * keep;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.angularVelocity * deltaTime;
        particle.remainingLifetime -= deltaTime;
    }
    // Removed before emission, so the dead free their places under maxParticles for this step's
    // new particles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    if (!_playing)
        return;
    const float before = _time;
    _time += deltaTime;
    // Open at the start and closed at the end, so consecutive steps neither miss a burst nor fire
    // it twice: a step from 0.98 to 1.02 fires one set at 1.
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time > before && burst.time <= _time)
            Emit(burst.count);
    // Carries the fraction a step cannot emit. A rate of 10 at 0.016 s adds 0.16 a step, so the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    _emissionDebt += _settings.rateOverTime * deltaTime;
    const int due = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(due);
    Emit(due);
    if (_time >= _settings.duration) {
        if (_settings.looping) {
            // Keeps the overshoot so cycles do not drift: with a duration of 5, a time of 5.01
            // becomes 0.01. Bursts up to that point are sent now, because the next step starts
            // after them.
            _time = std::fmod(_time, std::max(_settings.duration, 1e-3f));
            for (const ParticleBurst& burst : _settings.bursts)
                if (burst.time <= _time)
                    Emit(burst.count);
        } else {
            _playing = false;
        }
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
    // A negative count takes none. The list can still end up shorter than this, as particles
    // without life left are dropped below.
    const auto take = static_cast<std::size_t>(
        std::clamp(count, 0, std::min(static_cast<int>(particles.size()), _settings.maxParticles)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(take));
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

glm::vec4 ParticleSystem::ColorAt(float age) const {
    return Sample(_settings.colorOverLifetime, age, glm::vec4(1), [](const ColorKey& key) { return key.color; });
}

float ParticleSystem::SizeAt(float age) const {
    return Sample(_settings.sizeOverLifetime, age, 1.0f, [](const SizeKey& key) { return key.scale; });
}

void ParticleSystem::FillDrawList(DrawList& list, const Camera& camera) {
    if (_particles.empty())
        return;
    const Engine::Transform& view = camera.GameObject().Transform();
    const glm::vec3 right = view.Right(), up = view.Up();
    const bool local = _settings.simulationSpace == ParticleSpace::Local;
    const glm::mat4& toWorld = GameObject().Transform().LocalToWorld();
    const TextureId texture = _settings.look == ParticleLook::Disc ? DiscTexture() : 0;
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& particle : _particles) {
        const float age = particle.Age();
        const glm::vec2 half = particle.startSize * SizeAt(age) * 0.5f;
        const glm::vec4 color = glm::clamp(particle.startColor * ColorAt(age), 0.0f, 1.0f);
        // Only the centre goes through the object's matrix, so its scale moves local particles
        // apart without enlarging them.
        const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(particle.position, 1)) : particle.position;
        const float angle = glm::radians(particle.rotation);
        // The camera's right and up axes turned by the particle's rotation: at 90 degrees, across
        // points up and along points left.
        const glm::vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
        const glm::vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * half.y;
        const glm::vec3 corners[4] = {centre - across - along, centre + across - along, centre + across + along,
                                      centre - across + along};
        // Adding 0.5 before the cut to bytes rounds to the nearest value; the clamp above keeps
        // the result at 255 or less.
        AppendQuad(list, corners, uvs, glm::u8vec4(color * 255.0f + 0.5f), texture);
    }
}

} // namespace Engine
