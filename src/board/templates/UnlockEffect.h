#pragma once
// UnlockEffect: a short burst where a lock, a box or a grid lock opens; it grows, fades and removes itself.
#include "engine/scene/Component.h"

namespace Game {

class UnlockEffect : public Engine::Component {
public:
    static constexpr float Duration = 0.5f;

protected:
    void Start() override;
};

} // namespace Game
