#pragma once
// The state every tween shares: timing, loops, easing, callbacks. Value tweens, sequences and delayed calls
// derive from it; code outside the tween system uses the Tween handle instead.
#include "engine/async/Cancellation.h"
#include "engine/async/Ease.h"
#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
public:
    explicit TweenCore(float duration) : duration(duration > 0 ? duration : 0) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings
    float duration;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1 loops without end
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool ignoreTimeScale = false;
    std::shared_ptr<const Liveness> link;
    const void* target = nullptr;
    std::vector<CancellationToken> killTokens;
    std::function<void()> onUpdate, onComplete, onKill;

    // State
    float position = 0; // seconds played after the delay, over all loops
    float delayElapsed = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool killing = false; // inside Kill, whose jump to the end runs callbacks
    bool paused = false;
    bool nested = false;    // driven by a sequence, not by the tween system
    bool ownerGone = false; // ended because its owner, or its sequence's, was destroyed

    bool Endless() const { return loops < 0; }
    float FullDuration() const;
    int CompletedLoops() const;
    bool OwnerGone() const;

    // One frame of a top-level tween.
    void Step(float scaledDelta, float unscaledDelta);
    // Moves to a position after the delay and applies it.
    void Goto(float newPosition);
    void Kill(bool complete);
    // Ends the tween and what it drives; with callbacks, each gets its OnKill.
    void End(bool withCallbacks);
    // Ends the tween, and what it drives, without callbacks.
    void MarkKilled() { End(false); }
    // Ends the tween silently because its owner has gone: whatever its callbacks would touch is gone too.
    void EndWithOwner() {
        ownerGone = true;
        End(false);
    }

protected:
    // The tween has ended; a sequence ends what it drives.
    virtual void OnEnded(bool /*withCallbacks*/) {}
    // Reads what the tween starts from; called once, before the first value is applied.
    virtual void Startup() {}
    // Applies the eased progress of one loop, 0 to 1, moving forwards or (backwards) rewinding.
    virtual void Apply(float eased, bool backwards) = 0;

    // Runs game code (a getter, setter or callback); if it throws, the error is logged and the tween ends
    // silently where it stands, so a faulty tween neither stops the frame nor fails again every frame.
    template <typename Code>
    bool Guarded(Code&& code) {
        try {
            code();
            return true;
        } catch (...) {
            Fault(std::current_exception());
            return false;
        }
    }

private:
    bool ApplyLoop(int loop, float local, bool backwards);
    void Fault(std::exception_ptr error);
};

} // namespace detail
} // namespace Engine
