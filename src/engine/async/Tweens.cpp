/*
 * Keeps the list of top-level tweens and steps them once per Update. New tweens join the list at
 * once, and leave it after an update finds them killed or taken over by a sequence. Loops that may
 * run callbacks walk a copy of the list, since a callback can change the original.
 */
#include "engine/async/Tweens.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace Engine::Tweens {
namespace {

std::vector<std::shared_ptr<detail::TweenCore>>& All() {
    static std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    return tweens;
}

bool Ended(const std::shared_ptr<detail::TweenCore>& core) { return core->killed || core->nested || core->OwnerGone(); }

// Zero-duration tween that fires its completion after the delay.
class DelayedCallCore final : public detail::TweenCore {
public:
    // With no duration, the first step past the delay reaches the end, so onComplete runs once and
    // the tween is then killed.
    DelayedCallCore() : TweenCore(0) {}

protected:
    void Apply(float, bool) override {}
};

} // namespace

Tween Add(std::shared_ptr<detail::TweenCore> core) {
    All().push_back(core);
    return Tween(std::move(core));
}

Sequence CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    All().push_back(core);
    return Sequence(std::move(core));
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween tween = Add(std::make_shared<DelayedCallCore>());
    tween.SetDelay(delay).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(callback));
    return tween;
}

int Kill(const void* target, bool complete) {
    int count = 0;
    const auto snapshot = All();
    // Ended is asked for each tween in turn, as an earlier one's callbacks may have ended it. A
    // null target matches the untagged tweens.
    for (const auto& core : snapshot)
        if (core->target == target && !Ended(core)) {
            core->Kill(complete);
            ++count;
        }
    return count;
}

void Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // A snapshot: a callback may add tweens (they start with the next update) or shut the system down.
    const auto snapshot = All();
    for (const auto& core : snapshot)
        if (!core->killed && !core->nested)
            core->Step(scaled, unscaled); // also ends, silently, a tween whose owner has gone
    // Nested tweens only leave the list; their sequence holds them from then on.
    std::erase_if(All(), [](const auto& core) { return core->killed || core->nested; });
}

void Shutdown() {
    for (const auto& core : All())
        core->MarkKilled();
    All().clear();
}

int ActiveCount() {
    return static_cast<int>(std::count_if(All().begin(), All().end(), [](const auto& core) { return !Ended(core); }));
}

} // namespace Engine::Tweens
