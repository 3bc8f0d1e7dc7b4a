/*
 * Setters and controls behind the Tween handle, which change the shared core that the update loop
 * reads. Setters return the handle for chaining, and do nothing on an empty one. Kill, Pause and
 * Play also ignore a tween driven by a sequence, while the option setters still reach it.
 */
#include "engine/async/Tween.h"

#include <cmath>

namespace Engine {

float Tween::Duration(bool includeLoops) const {
    if (!_core)
        return 0;
    return includeLoops ? _core->FullDuration() : _core->duration;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!_core)
        return 0;
    if (includeLoops || _core->duration <= 0)
        return _core->position;
    // A position exactly on a loop boundary counts as the end of the loop just played: with 1 s
    // loops, 2.5 gives 0.5, but 2.0 gives 1 rather than 0.
    const float within = std::fmod(_core->position, _core->duration);
    return within == 0 && _core->position > 0 ? _core->duration : within;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core)
        _core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->loops = loops == 0 ? 1 : loops;
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core)
        _core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (_core)
        _core->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    // Holds the liveness record rather than the owner, so the check still works once the owner is
    // gone.
    if (_core)
        _core->link = owner.LivenessHandle();
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (_core)
        _core->target = target;
    return *this;
}

Tween& Tween::KillWhen(CancellationToken token) {
    // Tokens add up, whereas a callback setter replaces the previous callback.
    if (_core && token.CanBeCanceled())
        _core->killTokens.push_back(std::move(token));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core)
        _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core)
        _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core)
        _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Controllable() && IsActive())
        _core->Kill(complete);
}

void Tween::Pause() {
    if (Controllable())
        _core->paused = true;
}

void Tween::Play() {
    if (Controllable())
        _core->paused = false;
}

} // namespace Engine
