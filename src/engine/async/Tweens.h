#pragma once
// Tweens: makes tweens and advances them once a frame from Engine::Time.
// Contract: Update steps every playing tween by the frame's scaled time (real time for those that ignore the time
// scale), in the order they were made; tweens made during Update start with the next one. Shutdown drops every
// tween without callbacks, so the engine can start again from nothing. Misuse: calling Update more than once a
// frame (tweens would run fast).
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/async/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine::Tweens {

// Hands a new tween to the tween system.
Tween Add(std::shared_ptr<detail::TweenCore> core);

// A tween of the value behind getter and setter to the end value.
template <typename T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
         float duration) {
    return Add(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// A tween of a plain value from one end to the other, handed to the setter at every update.
template <typename T>
Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter) {
    return Add(std::make_shared<detail::ValueTween<T>>([from] { return from; }, std::move(setter), to, duration));
}

Sequence CreateSequence();

// Calls the callback once after the delay; with ignoreTimeScale the delay is real time.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

// Kills every tween tagged with the target; returns how many.
int Kill(const void* target, bool complete = false);

void Update();
void Shutdown();
// Tweens made and not yet ended, sequences counted once.
int ActiveCount();

} // namespace Engine::Tweens
