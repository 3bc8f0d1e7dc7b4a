#pragma once
// UITimeUp: the dialog of a stage whose clock ran out. It offers to go on for gems (Continue), the gem shop through
// its gem counter (Gem), and giving up through its close button (Close); a fail offer bought while it is shown
// answers ReflectFailOffer. The flow may clear the result and wait again after the shop; it hides the dialog.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/LivesView.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UITimeUp : public SingletonComponent<UITimeUp> {
public:
    static constexpr const char* ScreenName = "UITimeUp";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Continue = 2, Gem = 3, ReflectFailOffer = 4 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> continueButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<LivesView> livesView;
        Engine::Ref<GemView> gemView;
        Engine::Ref<UIIAPButton> failOfferButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UITimeUp(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    void ClearResult() { _result = ResultType::None; }
    void RefreshGemText();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
