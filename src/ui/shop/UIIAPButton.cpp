/*
 * Takes one purchase from click to outcome. A click raises the veil, hooks this button to the
 * purchase service and only then starts the purchase. Either outcome unhooks the button, drops the
 * veil, redraws the content and, last, tells the listeners. The service has a single
 * ReflectFailOffer slot, so _reflecting records whether this button filled it.
 */
#include "ui/shop/UIIAPButton.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "services/economy/RewardUtils.h"
#include "services/purchases/IAPManager.h"
#include "ui/result/UIRewardAnimation.h"
#include "ui/result/UiPlacement.h"
#include "ui/widgets/UILoading.h"

namespace Game::UI {

namespace {

// Skips an empty reference, since the parts may be absent.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void UIIAPButton::Awake() {
    _parts.button->OnClickWithInterval().Subscribe(*this, [this] { OnClick(); });
}

// A button that goes while its purchase runs leaves no handler behind that would reach it.
void UIIAPButton::OnDestroy() { Unsubscribe(); }

void UIIAPButton::RefreshContent() {
    IAPManager& manager = IAPManager::Instance();
    const bool owned = manager.HasPurchased(_parts.product);
    const std::optional<IAPMetadata> metadata = manager.GetMetaData(_parts.product);
    // Ownership is tested first, so an owned product shows no price even while the store has not
    // listed it.
    if (owned)
        SetPriceText("");
    else if (!metadata)
        SetPriceText(VerdiloxTeamQuil::LocalizationManager::Instance().Get("PRICE_LOADING"));
    else
        SetPriceText(metadata->LocalizedPriceString);
    _parts.button->SetInteractable(metadata.has_value() && !owned);
    SetShown(_parts.purchase, !owned);
    SetShown(_parts.purchased, owned);
}

void UIIAPButton::SetPriceText(const std::string& text) {
    if (_parts.priceText)
        _parts.priceText->SetText(text);
    if (_parts.priceTextMesh)
        _parts.priceTextMesh->SetText(text);
}

void UIIAPButton::OnClick() {
    if (UILoading* loading = UILoading::Instance())
        loading->Show(true);
    // Hooked up before the purchase starts, so a report that comes during the Purchase call still
    // reaches this button.
    Subscribe();
    IAPManager::Instance().Purchase(_parts.product);
}

void UIIAPButton::Subscribe() {
    IAPManager& manager = IAPManager::Instance();
    // The manager holds this handler, so it keeps a Ref and tests it before the call instead of
    // relying on a bare this.
    manager.ReflectFailOffer = [self = Engine::Ref<UIIAPButton>(this)](Game::IAPProduct product) {
        return self && self->ReflectFailOffer(product);
    };
    _reflecting = true;
    _successSubscription = manager.PurchaseSuccess.Subscribe([this](Game::IAPProduct p) { OnPurchaseSuccess(p); });
    _failedSubscription = manager.PurchaseFailed.Subscribe([this] { OnPurchaseFailed(); });
}

// Runs after each outcome and again on destruction. The exchange lets only the first run after a
// Subscribe clear the slot; a later one would wipe a handler that another button had set since.
void UIIAPButton::Unsubscribe() {
    _successSubscription.Cancel();
    _failedSubscription.Cancel();
    // A purchase runs alone (the veil covers every other button), so the answer there is this button's.
    if (std::exchange(_reflecting, false))
        IAPManager::Instance().ReflectFailOffer = nullptr;
}

// The tests run left to right, so the host is asked only about the fail offer and only if it set a
// function. The rewards are given and saved before true is returned.
bool UIIAPButton::ReflectFailOffer(Game::IAPProduct product) {
    if (product != Game::IAPProduct::FailOffer || !OnReflectFailOffer || !OnReflectFailOffer())
        return false;
    RewardUtils::GiveAndSaveRewards(IAPManager::GetRewardItem(product), "shop");
    return true;
}

void UIIAPButton::OnPurchaseSuccess(Game::IAPProduct product) {
    Unsubscribe();
    if (UILoading* loading = UILoading::Instance())
        loading->Hide();
    // Read only to be shown in the fly-in. The animation is not awaited, so the listeners below
    // may run while it still plays; an empty list plays nothing.
    std::vector<RewardItem> rewards = IAPManager::GetRewardItem(product);
    if (!rewards.empty())
        if (UIRewardAnimation* animation = UIRewardAnimation::Instance())
            animation->Play(rewards, UiPlacement::WorldPosition(GameObject())).Forget();
    RefreshContent();
    OnPurchaseSuccessCallback.Invoke();
}

void UIIAPButton::OnPurchaseFailed() {
    if (UILoading* loading = UILoading::Instance())
        loading->Hide();
    Unsubscribe();
    // Redrawn from the manager's current answers, so the button can be pressed again if the
    // product is still listed and not owned.
    RefreshContent();
    OnPurchaseFailedCallback.Invoke();
}

} // namespace Game::UI
