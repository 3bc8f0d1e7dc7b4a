/*
 * Runs the shop dialog: purchases redraw the gem balance but leave _result alone, so the shop
 * stays open until closed.
 */
#include "ui/shop/UIShop.h"

namespace Game::UI {

void UIShop::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    for (const Engine::Ref<UIIAPButton>& button : _parts.iapButtons)
        button->OnPurchaseSuccessCallback.Subscribe(*this, [this] { _parts.gemView->RefreshGemText(); });
}

void UIShop::Show() {
    _result = ResultType::None;
    // Prices and ownership may have changed since the last opening, so each button asks again.
    for (const Engine::Ref<UIIAPButton>& button : _parts.iapButtons)
        button->RefreshContent();
    _parts.gemView->Show(false);
    _parts.dialog->Show();
    _parts.scrollRect->SetNormalizedPosition({0, 1});
}

void UIShop::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
