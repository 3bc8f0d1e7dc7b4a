#pragma once
// Awaiting tweens: `co_await tween` waits until it ends (completes or is killed); WaitForTween also ends it.
// Contract: an ended tween (or an empty handle) does not suspend. WaitForTween with a token that has fired kills
// the tween where it stands (OnKill only) and throws OperationCanceledError; when the token fires later the tween
// is killed at its next update and the task ends cancelled. Waiting tasks resume at the scheduler's LateUpdate
// run, after the frame's tween update. A tween that ends with its owner (or its sequence's) ends the wait
// cancelled, since the code after the await would run on what has gone; so does the owner's destruction itself,
// before the owner's memory goes. Misuse: awaiting an endless tween without a token nobody cancels.
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"

namespace Engine {

namespace detail {
class TweenEndWait final : public FrameWait {
public:
    TweenEndWait(Tween tween, CancellationToken token)
        : FrameWait(FrameTiming::LateUpdate, std::move(token)), _tween(std::move(tween)) {}
    bool ReadyAtOnce() override { return Poll(); }
    bool Poll() override {
        if (Abandoned())
            MarkCancelled();
        return !_tween.IsActive();
    }
    bool Abandoned() override {
        const auto& core = _tween.Core();
        return core && (core->ownerGone || core->OwnerGone());
    }

private:
    Tween _tween;
};
} // namespace detail

inline detail::TweenEndWait operator co_await(Tween tween) { return detail::TweenEndWait(std::move(tween), {}); }

inline Task<> WaitForTween(Tween tween, CancellationToken token = {}) {
    if (!tween.IsActive())
        co_return;
    if (token.IsCancellationRequested()) {
        tween.Kill();
        throw OperationCanceledError();
    }
    tween.KillWhen(token);
    try {
        co_await detail::TweenEndWait(tween, token);
    } catch (const OperationCanceledError&) {
        tween.Kill();
        throw;
    }
    // Killed at its update because the token fired: that too ends the wait as cancelled.
    token.ThrowIfCancellationRequested();
}

} // namespace Engine
