/*
 * Runs a result screen from its showing to the claimed amount. ShowCommon resets the state, then
 * either leaves the buttons up or starts GiftFlow. On the button path PlayCoinAnimation flies the
 * coins and sets the result when they land; on the gift path GiftFlow sets it straight from the
 * gift dialog's answer. Result leaving None tells the caller that AcquiredCoin is ready, so both
 * paths set the two together, with no suspension between them.
 */
#include "ui/result/ResultScreen.h"

#include "data/Global.h"
#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/scene/GameObject.h"
#include "services/ads/AdManager.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/result/UIResult.h"
#include "ui/result/UIResultGift.h"
#include "ui/result/UIResultV2.h"
#include "ui/widgets/UICoin.h"

namespace Game::UI {

template <typename T>
void ResultScreen<T>::Awake() {
    _parts.dialog->HideImmediately();
    _parts.rewardButton->OnClickWithInterval().Subscribe(*this, [this] { OnRewardClicked(); });
}

template <typename T>
void ResultScreen<T>::BindClose(UIAppButton& button) {
    // The button is kept so that its position is read at the click, not now.
    Engine::Ref<UIAppButton> from = &button;
    button.OnClickWithInterval().Subscribe(
        *this, [this, from] { PlayCoinAnimation(ResultType::Close, from->GameObject().Transform().Position()); });
}

template <typename T>
void ResultScreen<T>::OnRewardClicked() {
    // The latch is only tested here, not set: an ad without a reward leaves the buttons live.
    // PlayCoinAnimation tests it again when the ad answers, so a close claimed meanwhile wins.
    if (_bCoinAnimation)
        return;
    Engine::Ref<T> self = static_cast<T*>(this);
    AdManager::Instance().ShowReward(
        [self](bool rewarded) {
            if (rewarded && self)
                self->PlayCoinAnimation(ResultType::RewardWithoutGift,
                                        self->_parts.rewardButton->GameObject().Transform().Position());
        },
        "resultreward", ToastPosition::Header);
}

template <typename T>
void ResultScreen<T>::ShowCommon(int coin, int clearBaseCoin, const std::optional<GiftProgressInfo>& giftProgressInfo) {
    _clearBaseCoin = clearBaseCoin;
    _bCoinAnimation = false;
    _result = ResultType::None;
    Engine::GameObject& gauge = _parts.resultProgression->GameObject();
    // The gauge must be active before Play below, since its animator ignores triggers while
    // inactive.
    gauge.SetActive(giftProgressInfo.has_value());
    if (!giftProgressInfo) {
        _parts.buttonsRoot->SetActive(true);
    } else {
        // The same test as in ResultProgression::Play, which triggers the gift. If the two
        // differed, GiftFlow could wait for a gift that never comes.
        const bool filled = giftProgressInfo->NewProgress >= giftProgressInfo->MaxProgress;
        _parts.buttonsRoot->SetActive(!filled);
        _parts.resultProgression->Play(giftProgressInfo->OldProgress, giftProgressInfo->NewProgress,
                                       giftProgressInfo->MaxProgress, 0.5f);
        if (filled)
            ShowGiftAsync(clearBaseCoin).Forget();
    }
    if (UICoin* counter = UICoin::Instance())
        counter->Show(coin);
    _parts.dialog->Show();
}

template <typename T>
void ResultScreen<T>::Hide() {
    _parts.dialog->Hide();
    if (UICoin* counter = UICoin::Instance())
        counter->Hide();
    if (UIResultGift* gift = UIResultGift::Instance())
        gift->Hide();
    _result = ResultType::None;
}

template <typename T>
void ResultScreen<T>::PlayCoinAnimation(ResultType resultType, glm::vec3 startPos) {
    if (_bCoinAnimation)
        return;
    _bCoinAnimation = true;
    const int rewardCoin =
        resultType == ResultType::RewardWithoutGift ? _clearBaseCoin * Global::ResultCoinRewardFactor : _clearBaseCoin;
    Engine::Ref<T> self = static_cast<T*>(this);
    UICoinAnimation::FlyIntoCounter(rewardCoin, startPos, [self, resultType, rewardCoin] {
        // The screen may be destroyed while the coins are in the air.
        if (!self)
            return;
        self->_result = resultType;
        self->_acquiredCoin = rewardCoin;
    });
}

template <typename T>
Engine::Task<> ResultScreen<T>::ShowGiftAsync(int clearBaseCoin) {
    // The static coroutine owns its copies of the arguments; the token ends its waits along with
    // the screen.
    return GiftFlow(static_cast<T*>(this), clearBaseCoin, this->DestroyToken());
}

template <typename T>
Engine::Task<> ResultScreen<T>::GiftFlow(Engine::Ref<T> self, int clearBaseCoin, Engine::CancellationToken token) {
    // By the header's figures, 50 coins from the level become 110, or 220 after an ad.
    const int baseGift = clearBaseCoin + Global::ResultGiftCoin;
    const int rewardGift = baseGift * Global::ResultGiftRewardFactor;
    Engine::Ref<ResultProgression> gauge = self->_parts.resultProgression;
    co_await Engine::WaitUntil([gauge] { return gauge->IsGiftGetAnimationCompleted(); }, token);
    co_await Engine::Delay(1.0, token);
    Engine::Ref<UIResultGift> gift = UIResultGift::Instance();
    gift->Show(baseGift, rewardGift);
    if (auto* sound = SoundEffectManager::Instance())
        sound->PlayOneShot("gift");
    co_await Engine::WaitWhile([gift] { return gift->Result() == UIResultGift::ResultType::None; }, token);
    const bool rewarded = gift->Result() == UIResultGift::ResultType::Reward;
    self->_acquiredCoin = rewarded ? rewardGift : baseGift;
    self->_result = rewarded ? ResultType::GiftReward : ResultType::Gift;
}

// The member bodies live in this source file, so each further screen type needs its own line here
// or it fails to link.
template class ResultScreen<UIResult>;
template class ResultScreen<UIResultV2>;

} // namespace Game::UI
