/*
 * Handles a component's enabled flag and its destroy token, leaving activation itself to the
 * scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

Component::~Component() {
    if (_destroySource)
        _destroySource->Cancel();
}

Engine::Transform& Component::Transform() const { return _gameObject->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed)
        return;
    _enabled = enabled;
    // Before Awake only the flag is stored, so no activation runs on a component that is not yet
    // wired.
    if (!_awoken)
        return;
    if (enabled && _gameObject->ActiveInHierarchy())
        _gameObject->Scene().ActivateComponent(*this);
    else
        _gameObject->Scene().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->ActiveInHierarchy(); }

CancellationToken Component::DestroyToken() {
    if (!_destroySource) {
        _destroySource.emplace();
        // The source is made on first request, so a token asked for after destruction must be
        // cancelled here.
        if (_destroyed)
            _destroySource->Cancel();
    }
    return _destroySource->Token();
}

} // namespace Engine
