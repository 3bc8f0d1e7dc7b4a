#pragma once
// UIPaint: the paint aid's effect. Play jumps to "Show": the screen takes a violet wash and the brush tile pops in
// and sweeps to and fro as if painting; it holds there until Hide jumps to "Idle", which switches it off at once.
// The paint flow colours the rooms between the two. It never takes a pointer.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UIPaint : public SingletonComponent<UIPaint> {
public:
    static constexpr const char* ScreenName = "UIPaint";
    // Over the board and the header, under the dialogs.
    static constexpr int ScreenOrder = SortingOrder::Screen + 5;

    struct AnimationHash {
        static int Show();
        static int Idle();
    };

    struct Layout {
        Engine::Ref<Engine::Animator> animator;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIPaint(const Layout& layout) : _animator(layout.animator) {}

    void Play();
    void Hide();
    bool IsPlaying() const;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
