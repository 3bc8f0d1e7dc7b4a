#pragma once
// UIBombExploded: the dialog after a bomb room went off. Continue plays a rewarded advertisement (the button waits
// until one is ready), the gem counter answers Gem, the close button Close (the level starts again); a fail offer
// bought while it is shown answers ReflectFailOffer. Continuing costs no gems, so no price is shown.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIBombExploded : public SingletonComponent<UIBombExploded> {
public:
    static constexpr const char* ScreenName = "UIBombExploded";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Continue = 2, Gem = 3, ReflectFailOffer = 4 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIRewardButton> continueButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<Engine::GameObject> cost; // the price pill around the cost text
        Engine::Ref<GemView> gemView;
        Engine::Ref<UIIAPButton> failOfferButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIBombExploded(Parts parts) : _parts(std::move(parts)) {}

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
