/*
 * Tests two small effect helpers: an action that runs at most once across Dispose and destruction,
 * and a component that raises OnStopped once after its particle system has ended, with the scene's
 * passes run by hand.
 */
#include "engine/scene/Scene.h"
#include "services/effects/DisposableAction.h"
#include "services/effects/EffectObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

TEST(DisposableAction, RunsOnceWhetherDisposedOrDestroyed) {
    int runs = 0;
    {
        DisposableAction action([&] { ++runs; });
        action.Dispose();
        action.Dispose();
    }
    {
        DisposableAction action([&] { ++runs; });
    }
    EXPECT_EQ(runs, 2);
}

TEST(EffectObject, SaysOnceWhenItsParticlesAreGone) {
    Engine::Scene scene{"Effects"};
    EffectObject* effect = nullptr; // owned by the scene
    scene.Wire([&] {
        Engine::GameObject& object = scene.CreateObject("sparkle");
        object.AddComponent<Engine::ParticleSystem>();
        effect = &object.AddComponent<EffectObject>();
    });
    int stopped = 0;
    auto subscription = effect->OnStopped.Subscribe([&](EffectObject&) { ++stopped; });
    effect->Play({1, 0, 2});
    EXPECT_EQ(effect->GameObject().Transform().Position(), glm::vec3(1, 0, 2));
    effect->GameObject().GetComponent<Engine::ParticleSystem>()->Stop(true);
    scene.RunStart();
    scene.RunUpdate();
    // The second update finds the particles still gone; a component that raised the event on every
    // such frame would bring the count to two.
    scene.RunUpdate();
    EXPECT_EQ(stopped, 1);
}

} // namespace
