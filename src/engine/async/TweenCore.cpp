/*
 * Advances one tween through its delay, loops and end. Step takes a frame's time, handles the
 * reasons to stop early, and passes the rest to Goto, which applies values through ApplyLoop and
 * fires the update and completion callbacks. Every ending goes through End, which sets killed, so
 * code that has just run a callback checks that flag before going on.
 */
#include "engine/async/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

float TweenCore::FullDuration() const {
    return Endless() ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

int TweenCore::CompletedLoops() const {
    if (duration <= 0)
        return completed ? std::max(loops, 1) : 0;
    const int done = static_cast<int>(std::floor(position / duration));
    return Endless() ? done : std::min(done, loops);
}

bool TweenCore::OwnerGone() const { return link && !link->alive; }

void TweenCore::Fault(std::exception_ptr error) {
    Log::Exception(error);
    // A throwing onKill arrives here with the tween already ended, so it is only logged.
    if (!killed)
        MarkKilled();
}

void TweenCore::Step(float scaledDelta, float unscaledDelta) {
    if (killed)
        return;
    // Killed with its owner, silently, paused or not: whatever its callbacks would touch is gone.
    if (OwnerGone()) {
        EndWithOwner();
        return;
    }
    if (paused)
        return;
    for (const auto& token : killTokens)
        if (token.IsCancellationRequested()) {
            Kill(false);
            return;
        }
    float delta = ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (delayElapsed < delay) {
        delayElapsed += delta;
        if (delayElapsed < delay)
            return;
        // The part of the frame beyond the delay is played: with a 0.5 s delay, 0.4 s elapsed and
        // a 0.2 s frame, the tween starts 0.1 s in.
        delta = delayElapsed - delay;
        delayElapsed = delay;
    }
    Goto(position + delta);
    if (!killed && completed && !nested)
        Kill(false);
}

void TweenCore::Goto(float newPosition) {
    const float full = FullDuration();
    // Frame times summed in floats fall a hair short of round durations: ten frames of 0.1 s finish 1 s.
    constexpr float Tolerance = 1e-5f;
    if (newPosition > full - Tolerance)
        newPosition = full;
    newPosition = std::clamp(newPosition, 0.0f, full);
    if (!started) {
        started = true;
        if (!Guarded([this] { Startup(); }))
            return;
    }
    const bool backwards = newPosition < position;
    const int loopCount = Endless() ? std::numeric_limits<int>::max() : std::max(loops, 1);
    auto loopOf = [&](float p) {
        if (duration <= 0)
            return 0;
        // The exact end belongs to the last loop: three 1 s loops at position 3 give loop 2 with
        // local time 1, so the end value is applied, not a new loop's start.
        return std::min(static_cast<int>(std::floor(p / duration)), loopCount - 1);
    };
    const int oldLoop = loopOf(position);
    const int newLoop = loopOf(newPosition);
    // Finishing a loop applies its end before the next one starts.
    for (int loop = oldLoop; !backwards && loop < newLoop; ++loop)
        if (!ApplyLoop(loop, duration, false))
            return;
    position = newPosition;
    const float local = duration <= 0 ? 1.0f : newPosition - static_cast<float>(newLoop) * duration;
    if (!ApplyLoop(newLoop, duration <= 0 ? 0.0f : local, backwards))
        return;
    if (onUpdate && !Guarded(onUpdate))
        return;
    if (killed)
        return; // the callback ended it
    const bool reachedEnd = !Endless() && newPosition >= full;
    if (reachedEnd && !completed) {
        completed = true;
        if (onComplete)
            Guarded(onComplete);
    } else if (!reachedEnd) {
        // Moving back off the end clears the flag, so reaching the end again calls onComplete
        // again.
        completed = false;
    }
}

bool TweenCore::ApplyLoop(int loop, float local, bool backwards) {
    float t = duration <= 0 ? 1.0f : local / duration;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        // Odd yoyo loops run mirrored: a quarter of the way in, t is 0.75, and forward time
        // rewinds the value.
        t = 1.0f - t;
        backwards = !backwards;
    }
    return Guarded([&] { Apply(Evaluate(ease, t), backwards); });
}

void TweenCore::Kill(bool complete) {
    if (killed || killing)
        return;
    // The jump below runs callbacks that may call Kill again; this flag makes those calls return
    // at once.
    killing = true;
    if (complete && !completed) {
        if (Endless()) {
            if (ApplyLoop(CompletedLoops(), duration, false)) {
                completed = true;
                if (onComplete)
                    Guarded(onComplete);
            }
        } else {
            Goto(FullDuration());
        }
        if (killed)
            return;
    }
    End(true);
}

void TweenCore::End(bool withCallbacks) {
    if (killed)
        return;
    // Set before OnEnded and onKill run, so a nested End returns and onKill fires at most once.
    killed = true;
    OnEnded(withCallbacks);
    if (withCallbacks && onKill)
        Guarded(onKill);
}

} // namespace Engine::detail
