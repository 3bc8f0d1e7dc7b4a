#pragma once
// A tween of one value (float, int, vec2, vec3, vec4 colours) through a getter and a setter.
// Contract: the start value is read from the getter when the tween starts, after its delay; every update writes
// the blend of start and end; an int is rounded halves to even. Misuse: a getter or setter that outlives what it
// reads (link the tween to its owner).
#include "engine/async/TweenCore.h"
#include "engine/core/Math.h"

#include <functional>
#include <glm/glm.hpp>
#include <type_traits>

namespace Engine::detail {

template <typename T>
T Blend(const T& from, const T& to, float t) {
    if constexpr (std::is_same_v<T, int>)
        return RoundToInt(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
    else
        return from + (to - from) * t;
}

template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenCore(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void Startup() override { _start = _getter(); }
    void Apply(float eased, bool) override { _setter(Blend(_start, _end, eased)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

} // namespace Engine::detail
