/*
 * Runs particle systems by hand, without a frame loop: a test fills in the settings, Make builds
 * the system, and Emit or Play followed by Simulate moves it by exact steps. The defaults in SetUp
 * emit nothing by themselves and fix lifetime at 1 second and speed at 2, so counts and positions
 * can be worked out beforehand.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Seed(7);
        settings.playOnAwake = false;
        settings.rateOverTime = 0;
        settings.startLifetime = {1, 1};
        settings.startSpeed = {2, 2};
    }
    // Configured while the scene is wired, as effects are, so Awake sees the settings.
    ParticleSystem& Make() {
        ParticleSystem* made = nullptr;
        scene.Wire([&] {
            made = &scene.CreateObject("effect").AddComponent<ParticleSystem>();
            made->Settings() = settings;
        });
        // Wire has to run the callback before it returns, as the pointer is set only in there.
        return *made;
    }

    Scene scene{"particles"};
    ParticleSettings settings;
};

TEST_F(ParticleTest, RateAndBurstsEmitOnTimeAndParticlesDieOfAge) {
    settings.rateOverTime = 10;
    settings.bursts = {{0, 5}, {0.5f, 3}};
    settings.duration = 2;
    settings.looping = false;
    ParticleSystem& system = Make();
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 5) << "a burst at time zero goes out on play";
    // Ten steps make 0.625 s: at 10 per second that is 6 whole particles, and the burst of 3 at
    // 0.5 s has gone out. No particle has yet reached its lifetime of 1 s.
    for (int frame = 0; frame < 10; ++frame)
        system.Simulate(0.0625f); // exact in binary, so the count does not hang on rounding
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 6);
    // Four more seconds outlast the 2 s of emission and the 1 s that the last particle lives.
    for (int frame = 0; frame < 40; ++frame)
        system.Simulate(0.1f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, TheCapHoldsAndColourAndSizeFollowTheirCurves) {
    settings.maxParticles = 4;
    settings.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    settings.sizeOverLifetime = {{0, 1}, {1, 0}};
    ParticleSystem& system = Make();
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 4);
    system.Simulate(0.5f);
    DrawList list;
    Scene other{"viewer"};
    system.FillDrawList(list, other.CreateObject("camera").AddComponent<Camera>());
    // Four particles of four corners each; stopping here also keeps the indexing below within the
    // list.
    ASSERT_EQ(list.vertices.size(), 16u);
    EXPECT_NEAR(list.vertices[0].color.a, 128, 1) << "halfway through life, half faded";
    const float width = glm::distance(list.vertices[0].position, list.vertices[1].position);
    EXPECT_NEAR(width, 0.1f, 1e-3f) << "and half its start size of 0.2";
    EXPECT_EQ(list.commands.size(), 1u) << "one command for the whole system";
}

TEST_F(ParticleTest, VelocitiesWrittenBackSteerTheParticles) {
    ParticleSystem& system = Make();
    system.Emit(3);
    std::vector<Particle> buffer(8);
    const int count = system.GetParticles(buffer);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        buffer[i].position = glm::vec3(0);
        buffer[i].velocity = {0, -4, 0};
    }
    system.SetParticles(buffer, count);
    system.Simulate(0.5f);
    for (const Particle& particle : system.Particles())
        EXPECT_NEAR(particle.position.y, -2, 1e-5f);
    // The buffer still holds three particles, but only one is written back. The other two are
    // dropped by the count, this one by its spent lifetime.
    buffer[0].remainingLifetime = 0;
    system.SetParticles(buffer, 1);
    EXPECT_EQ(system.ParticleCount(), 0) << "a particle written back without life is removed";
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffect) {
    settings.startSpeed = {1, 5};
    settings.shape = EmitterShape::Sphere;
    // Each call seeds anew and builds its own system, so it does not matter which of the two runs
    // first. The positions are compared exactly, without a tolerance.
    auto positions = [&] {
        Random::Seed(42);
        ParticleSystem& system = Make();
        system.Emit(20);
        system.Simulate(0.3f);
        std::vector<glm::vec3> out;
        for (const Particle& particle : system.Particles())
            out.push_back(particle.position);
        return out;
    };
    EXPECT_EQ(positions(), positions());
}

} // namespace
} // namespace Engine
