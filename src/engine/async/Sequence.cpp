#include "engine/async/Sequence.h"

#include <algorithm>

namespace Engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore* Sequence::Timeline() const { return static_cast<detail::SequenceCore*>(Core().get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (Timeline())
        Timeline()->Place(Timeline()->End(), tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Timeline())
        Timeline()->Place(Timeline()->LastStart(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (Timeline())
        Timeline()->Place(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Timeline())
        Timeline()->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Timeline())
        Timeline()->PlaceCallback(Timeline()->End(), std::move(callback));
    return *this;
}

namespace detail {

void SequenceCore::Place(float time, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->nested || tween.get() == this)
        return;
    tween->nested = true;
    if (tween->Endless())
        tween->loops = 1;
    time = std::max(0.0f, time);
    _lastStart = time;
    // A nested tween's delay is part of the timeline.
    const float start = time + tween->delay;
    tween->delay = 0;
    duration = std::max(duration, start + tween->FullDuration());
    _items.push_back({start, std::move(tween)});
}

void SequenceCore::PlaceCallback(float time, std::function<void()> callback) {
    time = std::max(0.0f, time);
    duration = std::max(duration, time);
    _callbacks.push_back({time, std::move(callback)});
}

void SequenceCore::Apply(float eased, bool backwards) {
    const float time = eased * duration;
    const float before = _time;
    if (backwards) {
        MoveChildren(time, true);
    } else if (time < before) {
        // A restarted loop: rewind to the start, then play forwards from there.
        MoveChildren(0, true);
        MoveChildren(time, false);
        FireCallbacks(0, time, true);
    } else {
        MoveChildren(time, false);
        FireCallbacks(before, time, !_begun);
    }
    _time = time;
    _begun = true;
}

void SequenceCore::OnKilled() {
    for (auto& item : _items)
        item.tween->MarkKilled();
}

// A child is moved only when its own time changes, so a finished child never overwrites a later one; going
// backwards the later children go first, so the earliest child's values are what is left.
void SequenceCore::MoveChildren(float time, bool backwards) {
    auto move = [time](Item& item) {
        const float local = std::clamp(time - item.start, 0.0f, item.tween->FullDuration());
        if (!item.tween->started && local <= 0)
            return;
        if (item.tween->started && local == item.tween->position)
            return;
        item.tween->Goto(local);
    };
    if (backwards)
        std::for_each(_items.rbegin(), _items.rend(), move);
    else
        std::for_each(_items.begin(), _items.end(), move);
}

void SequenceCore::FireCallbacks(float from, float to, bool includeFrom) {
    for (auto& callback : _callbacks)
        if ((callback.time > from || (includeFrom && callback.time == from)) && callback.time <= to &&
            callback.callback)
            callback.callback();
}

} // namespace detail
} // namespace Engine
