#pragma once
// GaugeStageView: one stage's marker on the stage gauge, driven by its own animator: Setup plays "Hide" (the marker
// is gone) and PlayActive plays "Active" (it pops in and stays). The gauge lights its dots itself, so nothing
// places or calls one yet. The animator (Animations::GaugeStage) sits on the marker's own object.
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class GaugeStageView : public Engine::Component {
public:
    struct AnimationHash {
        static int Active();
        static int Hide();
    };

    void Setup();
    void PlayActive();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
