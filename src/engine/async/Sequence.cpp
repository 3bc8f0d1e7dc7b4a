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

Sequence& Sequence::AppendInterval(float seconds) {
    if (Timeline())
        Timeline()->duration += std::max(0.0f, seconds);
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

void SequenceCore::Apply(float eased, bool backwards) {
    const float time = eased * duration;
    const float before = _time;
    if (backwards) {
        MoveChildren(time, true);
    } else if (time < before) {
        // A restarted loop: rewind to the start, then play forwards from there.
        MoveChildren(0, true);
        MoveChildren(time, false);
    } else {
        MoveChildren(time, false);
    }
    _time = time;
}

void SequenceCore::OnEnded(bool withCallbacks) {
    for (auto& item : _items) {
        TweenCore& child = *item.tween;
        if (ownerGone || child.OwnerGone())
            child.EndWithOwner();
        else
            child.End(withCallbacks);
    }
}

// A child is moved only when its own time changes, so a finished child never overwrites a later one; going
// backwards the later children go first, so the earliest child's values are what is left.
void SequenceCore::MoveChildren(float time, bool backwards) {
    auto move = [time, backwards](Item& item) {
        TweenCore& child = *item.tween;
        if (child.killed)
            return;
        if (child.OwnerGone()) {
            child.EndWithOwner();
            return;
        }
        const float full = child.FullDuration();
        if (full <= 0) {
            // No length to move through: it runs once when the timeline passes its start, again after a rewind.
            if (backwards && time <= item.start)
                child.completed = false;
            else if (!backwards && time >= item.start && !child.completed)
                child.Goto(0);
            return;
        }
        const float local = std::clamp(time - item.start, 0.0f, full);
        if (!child.started && local <= 0)
            return;
        if (child.started && local == child.position)
            return;
        child.Goto(local);
    };
    // The children there were when the step began, each held by value: a child's callback may place more (misuse,
    // but not a crash).
    const std::size_t count = _items.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item item = _items[backwards ? count - 1 - k : k];
        move(item);
    }
}

} // namespace detail
} // namespace Engine
