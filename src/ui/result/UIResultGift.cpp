/*
 * Runs the gift dialog from its two amounts to a single claimed result. Both buttons end in
 * PlayCoinAnimation, the reward button by way of an ad, and the flag set there lets one of them
 * through per Show. The result is written from the coin fly's callback, so whoever polls Result
 * sees None until the coins are in.
 */
#include "ui/result/UIResultGift.h"

#include "engine/scene/GameObject.h"
#include "services/ads/AdManager.h"
#include "ui/result/UICoinAnimation.h"

#include <fmt/format.h>

namespace Game::UI {

namespace {
glm::vec3 PositionOf(const Engine::Component& component) { return component.GameObject().Transform().Position(); }
} // namespace

void UIResultGift::Awake() {
    _parts.dialog->HideImmediately();
    _parts.claimButton->OnClickWithInterval().Subscribe(
        *this, [this] { PlayCoinAnimation(ResultType::Claim, PositionOf(*_parts.claimButton)); });
    _parts.rewardButton->Button().OnClickWithInterval().Subscribe(*this, [this] { OnRewardClicked(); });
}

void UIResultGift::Show(int baseGiftRewardCoin, int rewardGiftRewardCoin) {
    _baseGiftRewardCoin = baseGiftRewardCoin;
    _rewardGiftRewardCoin = rewardGiftRewardCoin;
    _parts.coinText->SetText(fmt::format("+{}", baseGiftRewardCoin));
    _parts.claimCoinText->SetText(fmt::format("+{}", baseGiftRewardCoin));
    _parts.rewardCoinText->SetText(fmt::format("+{}", rewardGiftRewardCoin));
    _parts.rewardButton->Setup();
    // Opens the dialog for a new claim; nothing else clears this flag.
    _bCoinAnimation = false;
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UIResultGift::Hide() { _parts.dialog->Hide(); }

void UIResultGift::OnRewardClicked() {
    if (_bCoinAnimation)
        return;
    // The ad can outlast this dialog, so the callback holds a Ref and checks it.
    Engine::Ref<UIResultGift> self = this;
    AdManager::Instance().ShowReward(
        [self](bool rewarded) {
            // An ad that earns no reward leaves the flag clear, so both buttons still work.
            if (rewarded && self)
                self->PlayCoinAnimation(ResultType::Reward, PositionOf(self->_parts.rewardButton->Button()));
        },
        "resultgift", ToastPosition::Header);
}

void UIResultGift::PlayCoinAnimation(ResultType resultType, glm::vec3 startPos) {
    // Checked here again because the plain claim may have been taken while the ad was pending.
    if (_bCoinAnimation)
        return;
    _bCoinAnimation = true;
    const int coin = resultType == ResultType::Reward ? _rewardGiftRewardCoin : _baseGiftRewardCoin;
    Engine::Ref<UIResultGift> self = this;
    // With nothing to fly, this callback runs before the call returns and the result is set at
    // once.
    UICoinAnimation::FlyIntoCounter(coin, startPos, [self, resultType] {
        if (self)
            self->_result = resultType;
    });
}

} // namespace Game::UI
