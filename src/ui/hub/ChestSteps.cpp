/*
 * Starts the opening state, waits out its length in real time and then plays the sound, if a sound
 * manager exists.
 */
#include "ui/hub/ChestSteps.h"

#include "engine/async/Delay.h"
#include "engine/scene/GameObject.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/hub/ChestAnimations.h"

namespace Game::UI::ChestSteps {

// The animator comes by value, so the coroutine holds its own Ref across the wait. It is not
// touched afterwards, so one check at the start is enough.
Engine::Task<> Open(Engine::Ref<Engine::Animator> animator, Engine::CancellationToken ct) {
    if (!animator)
        co_return;
    animator->Play(ChestAnimations::Open);
    co_await Engine::Delay(ChestAnimations::OpenSeconds, ct, Engine::DelayType::Realtime);
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->PlayOneShot("chest");
}

glm::vec3 PositionOf(const Engine::Component& component) { return component.GameObject().Transform().Position(); }

} // namespace Game::UI::ChestSteps
