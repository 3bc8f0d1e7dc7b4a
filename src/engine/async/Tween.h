#pragma once
// Tween: a handle to a running animation of a value, a sequence or a delayed call.
// Contract: handles are cheap copies of one tween; an empty handle, or one whose tween has ended, ignores every
// call, so "kill it if it runs" is just Kill(). A tween plays from the next Engine::Tweens::Update on. It ends by
// completing (OnComplete, then OnKill) or by being killed (OnKill only); Kill(true) first jumps to the end and
// completes. A tween linked to an owner is killed, without any callback, once the owner is destroyed, paused or
// not, and so is all a linked sequence drives. A tween put into a sequence is driven by it and ignores Kill,
// Complete and pausing of its own; it ends when the sequence does (see Sequence.h). A getter, setter or callback
// that throws is logged, and its tween ends there without further callbacks; the other tweens play on.
// Misuse: setting options after the first update (they are read while playing, but the delay and the start value
// are taken at the start); capturing a raw owner pointer in a callback of an unlinked tween.
#include "engine/async/TweenCore.h"

#include <memory>

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return _core != nullptr; }
    // Still playing or waiting for its delay: neither completed nor killed.
    bool IsActive() const { return _core && !_core->killed && !(_core->link && !_core->link->alive); }
    bool IsPlaying() const { return IsActive() && !_core->paused; }
    bool IsComplete() const { return _core && _core->completed; }
    // Seconds of one loop, or of all loops (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }

    Tween& SetEase(Ease ease);
    // loops < 0 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Plays on real time, unaffected by the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Kills the tween, without callbacks, when the owner is destroyed.
    Tween& SetLink(const Object& owner);
    // Tags the tween with what it animates, for Engine::Tweens::Kill(target).
    Tween& SetTarget(const void* target);
    // Kills the tween where it stands (OnKill only) at the first update after the token fires.
    Tween& KillWhen(CancellationToken token);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }
    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }

private:
    bool Controllable() const { return _core && !_core->nested; }

    std::shared_ptr<detail::TweenCore> _core;
};

} // namespace Engine
