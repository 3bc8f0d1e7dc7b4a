#pragma once
// UICompleteStage: the "Stage clear!" ribbon the next-stage flow plays between stages. Play shows it, pops it in,
// holds it and fades it out (the state "Play", 0.95 s); it ends inactive by itself and never takes pointers.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UICompleteStage : public SingletonComponent<UICompleteStage> {
public:
    static constexpr const char* ScreenName = "UICompleteStage";
    static constexpr int ScreenOrder = SortingOrder::Screen + 5;

    struct AnimationHash {
        static int Play();
    };

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UICompleteStage(const Parts& parts) : _animator(parts.animator) {}

    void Play();

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
