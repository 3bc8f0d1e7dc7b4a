/*
 * Offers the ad removal through two purchase buttons and records the outcome in _result for the
 * caller to poll. Awake listens to both buttons; Show picks the one to display.
 */
#include "ui/shop/UINoAds.h"

#include "engine/scene/GameObject.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Game::UI {

void UINoAds::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    for (UIIAPButton* button : {_parts.purchaseiOSButton.Get(), _parts.purchaseAndroidButton.Get()}) {
        button->OnPurchaseSuccessCallback.Subscribe(*this, [this] { _result = ResultType::PurchaseSuccess; });
        button->OnPurchaseFailedCallback.Subscribe(*this, [this] { _result = ResultType::PurchaseFailed; });
    }
}

// Any other platform name counts as not iOS and so gets the Android button.
bool UINoAds::IsIOS() { return Platform::Services::Device().PlatformName() == "IPhonePlayer"; }

void UINoAds::Show() {
    _result = ResultType::None;
    const bool ios = IsIOS();
    _parts.purchaseiOSButton->GameObject().SetActive(ios);
    _parts.purchaseAndroidButton->GameObject().SetActive(!ios);
    // Only the button on display is redrawn; the hidden one keeps its old content.
    PurchaseButton().RefreshContent();
    _parts.dialog->Show();
}

void UINoAds::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
