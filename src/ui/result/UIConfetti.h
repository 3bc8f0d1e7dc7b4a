#pragma once
// UIConfetti: the confetti over a level result: a shower from the top and a cannon burst from the lower corners.
// Play starts both; Stop stops both and clears every piece. It never takes pointers.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/result/ConfettiEmitter.h"

namespace Game::UI {

class UIConfetti : public SingletonComponent<UIConfetti> {
public:
    static constexpr const char* ScreenName = "UIConfetti";
    // Over the result card, under the flying coins.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 1;

    struct Parts {
        Engine::Ref<ConfettiEmitter> shower;
        Engine::Ref<ConfettiEmitter> cannon;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIConfetti(const Parts& parts) : _shower(parts.shower), _cannon(parts.cannon) {}

    void Play();
    void Stop();

private:
    Engine::Ref<ConfettiEmitter> _shower;
    Engine::Ref<ConfettiEmitter> _cannon;
};

} // namespace Game::UI
