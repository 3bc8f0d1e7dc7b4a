#pragma once
// UITimeBooster: the time booster's effect. Play jumps to "Show": a blue wash, the clock tile pops in and its hand
// spins, "+20 s" swells under it, and all of it fades within 1.2 s of game time, after which nothing is seen. It
// never takes a pointer.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UITimeBooster : public SingletonComponent<UITimeBooster> {
public:
    static constexpr const char* ScreenName = "UITimeBooster";
    static constexpr int ScreenOrder = SortingOrder::Screen + 5;
    // The whole show, in seconds; the flow waits as long.
    static constexpr float PlaySeconds = 1.2f;

    struct AnimationHash {
        static int Show();
    };

    struct Layout {
        Engine::Ref<Engine::Animator> animator;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UITimeBooster(const Layout& layout) : _animator(layout.animator) {}

    void Play();
    bool IsPlaying() const;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
