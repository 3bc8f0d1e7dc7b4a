#pragma once
// UnlockEffect: a soft puff where a lock, a box or a grid lock opens. The template lays a ring of small dots round
// the effect's middle; the effect drifts them out to Spread times as far, shrinks and fades them, then removes
// itself.
#include "engine/scene/Component.h"

namespace Game {

class UnlockEffect : public Engine::Component {
public:
    static constexpr float Duration = 0.5f;
    static constexpr float Spread = 3.5f;

protected:
    void Start() override;
};

} // namespace Game
