#pragma once
// UINoAds: the offer to remove ads, with one purchase button for each store; only the running platform's is shown.
// The close button answers Close; the purchase answers PurchaseSuccess or PurchaseFailed. After a failure the flow
// clears the result and keeps the offer open for another try.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UINoAds : public SingletonComponent<UINoAds> {
public:
    static constexpr const char* ScreenName = "UINoAds";
    static constexpr int ScreenOrder = SortingOrder::Shop;

    enum class ResultType { None = 0, Close = 1, PurchaseSuccess = 2, PurchaseFailed = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIIAPButton> purchaseiOSButton;
        Engine::Ref<UIIAPButton> purchaseAndroidButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UINoAds(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    void ClearResult() { _result = ResultType::None; }
    ResultType Result() const { return _result; }
    static bool IsIOS();
    // The purchase button of the running platform.
    UIIAPButton& PurchaseButton() const { return IsIOS() ? *_parts.purchaseiOSButton : *_parts.purchaseAndroidButton; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
