#pragma once
// UIGlobalToast: the short message at the header or the footer. Show replaces the message on screen and gives the
// new one its full duration (real time, so a paused game still clears it); Hide lets it fade. The toast never takes
// pointers, so it cannot stop a drag on the board below it.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"

#include <string>

namespace Game::UI {

class UIGlobalToast : public SingletonComponent<UIGlobalToast> {
public:
    static constexpr const char* ScreenName = "UIGlobalToast";
    static constexpr int ScreenOrder = SortingOrder::Toast;

    enum class Position { Header = 0, Footer = 1 };
    struct AnimatorHash {
        static int Idle();
        static int ShowHeader();
        static int ShowFooter();
    };

    struct Parts {
        Engine::Ref<Engine::Animator> toastAnimator;
        Engine::Ref<Engine::Label> toastText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIGlobalToast(const Parts& parts) : _toastAnimator(parts.toastAnimator), _toastText(parts.toastText) {}

    void Show(std::string text, Position position, float duration);
    void Hide();
    const std::string& Message() const { return _toastText->Text(); }

private:
    Engine::Ref<Engine::Animator> _toastAnimator;
    Engine::Ref<Engine::Label> _toastText;
    Engine::Tween _tween;
};

} // namespace Game::UI
