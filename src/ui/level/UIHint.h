#pragma once
// UIHint: a hint widget with its count, which no flow shows; it starts inactive. Show activates it, shows the bulb with
// the count and pops it in ("Status" 1, the state "Shown"); Hide fades it out ("Status" 0, the state "Hidden") and
// leaves the object active. Its button raises OnClick, whose subscriber is replaced, not added to.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIHint : public SingletonComponent<UIHint> {
public:
    static constexpr const char* ScreenName = "UIHint";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    // The animator's two looks stand in for its "Status" values 0 and 1.
    struct Status {
        static int Hidden();
        static int Shown();
    };

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::GameObject> item;
        Engine::Ref<Engine::GameObject> lock;
        Engine::Ref<Engine::Label> numText;
        Engine::Ref<UIAppButton> button;
        Engine::Ref<Engine::CanvasGroup> group; // a faded widget lets pointers through
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHint(Parts parts) : _parts(std::move(parts)) {}

    void Show(int num);
    void Hide();
    Engine::Event<>& OnClick() { return _onClick; }

protected:
    void Awake() override;

private:
    Parts _parts;
    Engine::Event<> _onClick;
};

} // namespace Game::UI
