#pragma once
// UpgradeEffect: the burst over a piece just bought: a ring of sparkles that springs up and out, shrinks and is
// gone, taking its object with it after Lifetime seconds.
// Misuse: keeping a Ref to the effect past its lifetime and expecting it to be there.
#include "engine/scene/Component.h"

namespace Game::HouseContent {

class UpgradeEffect : public Engine::Component {
public:
    static constexpr float Lifetime = 0.8f;
    static constexpr int Sparkles = 12;

protected:
    void Start() override;
};

} // namespace Game::HouseContent
