#pragma once
// One frame of the scenes without a host, for fixtures on a virtual clock: what the runtime's frame runs, less the
// host's input and drawing. `beforeEndOfFrame` runs where the runtime would draw.
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <functional>

namespace Testing {

inline void StepFrame(double clockSeconds, const std::function<void()>& beforeEndOfFrame = {}) {
    Engine::Time::BeginFrame(clockSeconds);
    Engine::SceneManager::RunStart();
    Engine::SceneManager::RunUpdate();
    Engine::Scheduler::Run(Engine::FrameTiming::Update);
    Engine::Tweens::Update();
    Engine::SceneManager::RunLateUpdate();
    Engine::Scheduler::Run(Engine::FrameTiming::LateUpdate);
    if (beforeEndOfFrame)
        beforeEndOfFrame();
    Engine::Scheduler::Run(Engine::FrameTiming::EndOfFrame);
    Engine::SceneManager::RunEndOfFrame();
}

// One frame of a lone scene's own callbacks, for tests of the scene itself: no clock, tasks or tweens.
inline void RunSceneFrame(Engine::Scene& scene) {
    scene.RunStart();
    scene.RunUpdate();
    scene.RunLateUpdate();
    scene.RunDestruction();
}

} // namespace Testing
