#pragma once
// UIHardOverlay: the full-screen announcement of a hard level. Play jumps to the state "Play": the screen
// flushes red and a red banner pops in, holds and fades, all within 1.5 s of game time, after which nothing of it is
// seen. It never takes a pointer, so a drag that starts under it goes on.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UIHardOverlay : public SingletonComponent<UIHardOverlay> {
public:
    static constexpr const char* ScreenName = "UIHardOverlay";
    // Over the board and the header, under the dialogs.
    static constexpr int ScreenOrder = SortingOrder::Screen + 5;
    // The whole show, in seconds; the flow waits about as long.
    static constexpr float PlaySeconds = 1.5f;

    struct AnimationHash {
        static int Play();
    };

    struct Layout {
        Engine::Ref<Engine::Animator> animator;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIHardOverlay(const Layout& layout) : _animator(layout.animator) {}

    void Play();
    bool IsPlaying() const;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::UI
