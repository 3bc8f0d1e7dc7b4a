#pragma once
// Sequence: tweens and intervals laid out on one timeline, played as one tween.
// Contract: Append puts a tween after everything so far, Join starts it with the last appended one. A tween placed in a
// sequence leaves the tween system and is driven by the sequence: it starts (and reads its start value) when the
// timeline first reaches it; a tween of no length (a delayed call, a 0 s tween) runs once the timeline reaches its
// start. Easing and loops of the sequence apply to its whole timeline. What it drives ends with it: with their OnKill
// when it completes or is killed, silently when its owner goes. A child whose own owner goes is dropped silently and
// never driven again. Misuse: putting one tween in two sequences, or an endless tween in any (it counts as one
// loop); building a sequence after it has started.
#include "engine/async/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

namespace detail {
class SequenceCore;
}

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);

private:
    detail::SequenceCore* Timeline() const;
};

namespace detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0) { ease = Ease::Linear; }

    void Place(float time, std::shared_ptr<TweenCore> tween);
    float End() const { return duration; }
    float LastStart() const { return _lastStart; }

protected:
    void Apply(float eased, bool backwards) override;
    void OnEnded(bool withCallbacks) override;

private:
    void MoveChildren(float time, bool backwards);

    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
    };

    std::vector<Item> _items;
    float _lastStart = 0;
    float _time = 0;
};

} // namespace detail
} // namespace Engine
