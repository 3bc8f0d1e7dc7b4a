#pragma once
// UILoading: the blocker over everything while a level or the home loads (opaque paper) or a purchase waits for the
// store (a translucent veil). Show puts it up at once, cancelling a fade still running; Hide fades it out over
// 0.5 s and then switches it off. While it fades it lets pointers through, since what it covered is ready.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UILoading : public SingletonComponent<UILoading> {
public:
    static constexpr const char* ScreenName = "UILoading";
    static constexpr int ScreenOrder = SortingOrder::Loading;
    static constexpr float FadeSeconds = 0.5f;

    struct Parts {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::GameObject> bgWhite;
        Engine::Ref<Engine::GameObject> bgBlackAlpha;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UILoading(const Parts& parts)
        : _canvasGroup(parts.canvasGroup), _bgWhite(parts.bgWhite), _bgBlackAlpha(parts.bgBlackAlpha) {}

    void Show(bool bBgBlackAlpha);
    void Hide();
    bool IsShow() const { return GameObject().ActiveSelf(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _bgWhite;
    Engine::Ref<Engine::GameObject> _bgBlackAlpha;
    Engine::Tween _fade;
};

} // namespace Game::UI
