/*
 * Runs the chest card from the offer to the landed coins. Show resets the state, then waits for
 * the open button or starts the chestless offer. A press on claim starts the coin flight, and its
 * end sets the result and the amount for the flow to poll. The flag set by that press is cleared
 * only by the next Show, so further presses do nothing.
 */
#include "ui/hub/UIDailyChallengeChest.h"

#include "engine/async/Yield.h"
#include "ui/hub/ChestAnimations.h"
#include "ui/hub/ChestSteps.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/widgets/UICoin.h"

#include <fmt/format.h>

namespace Game::UI {

void UIDailyChallengeChest::Awake() {
    _parts.dialog->HideImmediately();
    _parts.openButton->OnClickWithInterval().Subscribe(*this, [this] { OpenChest().Forget(); });
    _parts.claimButton->OnClickWithInterval().Subscribe(
        *this, [this] { PlayCoinAnimation(ChestSteps::PositionOf(*_parts.claimButton)); });
}

void UIDailyChallengeChest::Show(int oldCoin, int getCoin, bool withChest) {
    _parts.chestCoinText->SetText(fmt::format("+{}", getCoin));
    _parts.claimCoinText->SetText(fmt::format("+{}", getCoin));
    _bCoinAnimation = false;
    _getCoin = getCoin;
    _result = ResultType::None;
    _parts.chestAnimator->Play(ChestAnimations::Idle);
    if (!withChest)
        OfferWithoutChest().Forget();
    if (UICoin* counter = UICoin::Instance())
        counter->SetCoin(oldCoin);
    _parts.dialog->ShowScaling();
}

void UIDailyChallengeChest::Hide() {
    _parts.dialog->Hide();
    // The amount is not cleared, so RewardCoin counts only while Result is Claim.
    _result = ResultType::None;
}

Engine::Task<> UIDailyChallengeChest::OpenChest() { return ChestSteps::Open(_parts.chestAnimator, DestroyToken()); }

// One frame after the idle chest, so the coins pop up on a card that is already opening.
Engine::Task<> UIDailyChallengeChest::OfferWithoutChest() {
    // The animator may be gone after the wait, hence the check.
    co_await Engine::NextFrame(DestroyToken());
    if (_parts.chestAnimator)
        _parts.chestAnimator->Play(ChestAnimations::GetItemWithoutChest);
}

void UIDailyChallengeChest::PlayCoinAnimation(glm::vec3 startPos) {
    if (_bCoinAnimation)
        return;
    _bCoinAnimation = true;
    // The flight may outlast this screen, so its callback checks the reference before writing.
    Engine::Ref<UIDailyChallengeChest> self = this;
    const int coins = _getCoin;
    UICoinAnimation::FlyIntoCounter(coins, startPos, [self, coins] {
        if (!self)
            return;
        self->_result = ResultType::Claim;
        self->_rewardCoin = coins;
    });
}

} // namespace Game::UI
