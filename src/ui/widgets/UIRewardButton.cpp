/*
 * Setup only raises the flag; the next Update applies it through SetLoading, which also lowers it
 * and so ends the polling once a reward is ready.
 */
#include "ui/widgets/UIRewardButton.h"

#include "engine/scene/GameObject.h"
#include "services/ads/AdManager.h"

namespace Game::UI {

void UIRewardButton::Setup() { _isLoading = true; }

void UIRewardButton::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    _loading->SetActive(isLoading);
    _button->SetInteractable(!isLoading);
}

void UIRewardButton::Update() {
    if (_isLoading)
        SetLoading(!AdManager::Instance().IsRewardReady());
}

} // namespace Game::UI
