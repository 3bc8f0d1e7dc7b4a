#include "flow/GameController.h"

#include "flow/ScreenWait.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UIShop.h"

namespace Game {

// Buying happens in the dialog; the caller reads its balance again afterwards.
Engine::Task<> GameController::ShopAsync(Token ct) {
    const Engine::Ref<UI::UIShop> shop = UI::UIShop::Instance();
    if (!shop)
        co_return;
    shop->Show();
    co_await ScreenWait::Answer(shop, ct);
    if (shop)
        shop->Hide();
}

// A failed purchase keeps the offer open for another try.
Engine::Task<> GameController::ShowNoAdsDialogAsync(Token ct) {
    const Engine::Ref<UI::UINoAds> offer = UI::UINoAds::Instance();
    if (!offer)
        co_return;
    using Result = UI::UINoAds::ResultType;
    offer->Show();
    while (!ct.IsCancellationRequested() && offer) {
        offer->ClearResult();
        co_await ScreenWait::Answer(offer, ct);
        if (!offer || offer->Result() != Result::PurchaseFailed)
            break;
    }
    if (offer)
        offer->Hide();
}

} // namespace Game
