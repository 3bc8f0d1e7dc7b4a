/*
 * Runs one daily bonus from draw to landed coins. Show fixes both amounts and re-arms the claim;
 * the claim button, or a rewarded ad, then leads into PlayCoinAnimation, which lets one claim
 * through per Show. The result is published from the animation's callback, where a caller reading
 * Result can pick it up.
 */
#include "ui/hub/UIDailyBonus.h"

#include "data/Global.h"
#include "engine/core/Random.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "ui/hub/ChestAnimations.h"
#include "ui/hub/ChestSteps.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/widgets/UICoin.h"

#include <fmt/format.h>

namespace Game::UI {

using ChestSteps::PositionOf;

void UIDailyBonus::Awake() {
    _parts.dialog->HideImmediately();
    _parts.openButton->OnClickWithInterval().Subscribe(*this, [this] { OpenChest().Forget(); });
    _parts.claimButton->OnClickWithInterval().Subscribe(
        *this, [this] { PlayCoinAnimation(ResultType::Claim, PositionOf(*_parts.claimButton)); });
    _parts.rewardButton->Button().OnClickWithInterval().Subscribe(*this, [this] { OnRewardClicked(); });
}

void UIDailyBonus::Show(int coin) {
    _parts.rewardButton->Setup();
    _bClickRewardFirstInSession = false;
    // The + 1 lets the maximum itself be drawn.
    _baseBonusRewardCoin =
        Engine::Random::Range(Global::DailyBonus::DailyBonusCoinMin, Global::DailyBonus::DailyBonusCoinMax + 1);
    // Both amounts are settled here, so the labels and the later payout cannot differ: a draw of
    // 30 offers 30 or, with a factor of 3, 90.
    _rewardbonusRewardCoin = _baseBonusRewardCoin * Global::DailyBonus::DailyBonusRewardFactor;
    _parts.chestCoinText->SetText(fmt::format("+{}", _baseBonusRewardCoin));
    _parts.claimCoinText->SetText(fmt::format("+{}", _baseBonusRewardCoin));
    _parts.rewardCoinText->SetText(fmt::format("+{}", _rewardbonusRewardCoin));
    _bCoinAnimation = false;
    _result = ResultType::None;
    _parts.chestAnimator->Play(ChestAnimations::Idle);
    _parts.card.Fit(_parts.closedFloor);
    if (UICoin* counter = UICoin::Instance())
        counter->SetCoin(coin);
    _parts.dialog->ShowScaling();
}

void UIDailyBonus::Hide() {
    _parts.dialog->Hide();
    _result = ResultType::None;
}

// Not a coroutine itself: the card starts growing at once and the chest's task is handed back. The
// destroy token ties the wait to this dialog's life.
Engine::Task<> UIDailyBonus::OpenChest() {
    // The card makes room for the offer and the claim by the time they take over from the open button.
    _parts.card.Grow(_parts.openFloor, ChestAnimations::OpenSeconds);
    return ChestSteps::Open(_parts.chestAnimator, DestroyToken());
}

void UIDailyBonus::OnRewardClicked() {
    if (_bCoinAnimation)
        return;
    // exchange returns the old value while setting the flag, so the event is sent for the first
    // accepted press after each Show.
    if (!std::exchange(_bClickRewardFirstInSession, true))
        Analytics::DailyBonusRewardFirstInSession();
    // The ad may finish after the dialog is gone, so the callback holds a Ref it can test instead
    // of a bare this.
    Engine::Ref<UIDailyBonus> self = this;
    AdManager::Instance().ShowReward(
        [self](bool rewarded) {
            // An unrewarded ad changes nothing here, and both the claim and another try stay open.
            if (rewarded && self)
                self->PlayCoinAnimation(ResultType::Reward, PositionOf(self->_parts.rewardButton->Button()));
        },
        "dailybonus", ToastPosition::Header);
}

// Both ways of claiming meet here. The flag is tested again because a plain claim may have started
// while the ad was pending.
void UIDailyBonus::PlayCoinAnimation(ResultType resultType, glm::vec3 startPos) {
    if (_bCoinAnimation)
        return;
    // Set before the coins start, so a second press during the flight cannot pay twice; the next
    // Show clears it.
    _bCoinAnimation = true;
    const int coins = resultType == ResultType::Reward ? _rewardbonusRewardCoin : _baseBonusRewardCoin;
    Engine::Ref<UIDailyBonus> self = this;
    UICoinAnimation::FlyIntoCounter(coins, startPos, [self, resultType, coins] {
        if (!self)
            return;
        self->_result = resultType;
        self->_rewardCoin = coins;
    });
}

} // namespace Game::UI
