#pragma once
// UIShop: the gem and bundle shop, a scrolling list of purchase buttons under the gem balance. Show clears the
// result, redraws every button and opens the dialog at the top of its list; the close button answers Close. It
// grants nothing itself: what is bought is granted by the purchase service, and the balance is redrawn after.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <vector>

namespace Game::UI {

class UIShop : public SingletonComponent<UIShop> {
public:
    static constexpr const char* ScreenName = "UIShop";
    static constexpr int ScreenOrder = SortingOrder::Shop;

    enum class ResultType { None = 0, Close = 1 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        std::vector<Engine::Ref<UIIAPButton>> iapButtons;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<GemView> gemView;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIShop(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    ResultType Result() const { return _result; }
    const std::vector<Engine::Ref<UIIAPButton>>& IAPButtons() const { return _parts.iapButtons; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
