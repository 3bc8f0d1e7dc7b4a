/*
 * Splits a claim into coin values, launches one pooled coin per value and pays that value into the
 * text when its coin arrives. PlayAnimation makes one shared Claim per call, and the callbacks of
 * its coins keep it alive, so flies that overlap keep separate totals. Land does the work of an
 * arrival, from the running total to the pool and the completion callback. Awake has to build the
 * pool before the first fly, since PlayAnimation takes its coins from there.
 */
#include "ui/result/UICoinAnimation.h"

#include "engine/async/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/result/UiPlacement.h"
#include "ui/widgets/UICoin.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::UI {

// What the coins of one claim share: the text they count up and how far they are.
struct UICoinAnimation::Claim {
    // Checked at each landing: once the label is gone the number is no longer written, but the
    // callbacks and the pool are still served.
    Engine::Ref<Engine::Label> text;
    int count;
    // Starts at the caller's curCoin and grows by the value of each coin that lands.
    int coins;
    int landed = 0;
    std::function<void(int)> onSucked;
    std::function<void()> onComplete;
};

namespace {

// Without a sound manager the coins fly silently.
void PlaySound(const char* name) {
    if (auto* sound = SoundEffectManager::Instance())
        sound->PlayOneShot(name);
}

} // namespace

void UICoinAnimation::Awake() {
    _effectPool =
        std::make_unique<Engine::ObjectPool<UICoinOneAnimation>>(Engine::ObjectPool<UICoinOneAnimation>::Callbacks{
            .create = [this]() -> UICoinOneAnimation& { return BuildCoin(*_canvas); },
            .take = [](UICoinOneAnimation& coin) { coin.GameObject().SetActive(true); },
            .release = [](UICoinOneAnimation& coin) { coin.GameObject().SetActive(false); },
            .clear = [](UICoinOneAnimation& coin) { coin.GameObject().Destroy(); },
        });
}

void UICoinAnimation::OnDestroy() { _effectPool.reset(); }

void UICoinAnimation::PlayAnimation(int curCoin, int claimCoin, glm::vec3 startPoint, Engine::Label& endText,
                                    std::function<void()> onComplete) {
    const glm::vec3 endPoint = UiPlacement::WorldPosition(endText.GameObject());
    // Asks for as many coins as the claim is worth, so only MaxCoins limits the flight. The coins
    // start at full size and scatter by 0.2 to 0.3 world units, which is 38.4 to 57.6 canvas
    // units.
    PlayAnimation(curCoin, claimCoin, claimCoin, startPoint, endPoint, 1, 0.2f, 0.3f, endText, nullptr,
                  std::move(onComplete));
}

void UICoinAnimation::PlayAnimation(int curCoin, int claimCoin, int effectNum, glm::vec3 startPoint, glm::vec3 endPoint,
                                    float startScale, float spreadDistanceMin, float spreadDistanceMax,
                                    Engine::Label& coinText, std::function<void(int)> onSucked,
                                    std::function<void()> onComplete) {
    if (claimCoin <= 0)
        return;
    // At least one coin must be asked for, because count is the divisor of the share below.
    const int count = std::min({effectNum, MaxCoins, claimCoin});
    PlaySound("coin");
    // Linked to this object, so the delayed sound does not outlive the screen.
    Engine::Tweens::DelayedCall(0.4f, [] { PlaySound("coinloop"); }, true).SetLink(GameObject());

    // Claim is filled by position, so its field order and this list have to change together.
    auto claim =
        std::make_shared<Claim>(Claim{&coinText, count, curCoin, 0, std::move(onSucked), std::move(onComplete)});
    const int share = claimCoin / count;
    for (int i = 1; i <= count; ++i) {
        UICoinOneAnimation& coin = _effectPool->Take();
        _playingGemOneAnimationList.emplace_back(&coin);
        // The last coin takes what the integer division leaves over. A claim of 100 flies 30 coins
        // with a share of 3: 29 of them carry 87 and the last carries 13.
        const int value = i == count ? claimCoin - share * (count - 1) : share;
        // Random waits spread the landings so the text counts up in steps; a single coin has
        // nothing to be spread from and leaves at once.
        const float delay = count == 1 ? 0.0f : Engine::Random::Range(0.3f, 0.8f);
        Engine::Ref<UICoinOneAnimation> flying = &coin;
        coin.PlayAnimation(startPoint, endPoint, startScale, spreadDistanceMin, spreadDistanceMax, delay,
                           [this, flying, value, claim] { Land(*flying, value, claim); });
    }
}

void UICoinAnimation::Land(UICoinOneAnimation& coin, int value, const std::shared_ptr<Claim>& claim) {
    claim->coins += value;
    if (Engine::Label* text = claim->text.Get()) {
        // The counter's own label: its balance moves with it, so the next fly counts on from here.
        UICoin* counter = UICoin::Instance();
        if (counter && &counter->HeaderCoinText() == text)
            counter->SetCoin(claim->coins);
        else
            text->SetText(fmt::format("{}", claim->coins));
    }
    if (claim->onSucked)
        claim->onSucked(value);
    // The coin leaves the list before it returns to the pool, so the list never names a coin that
    // is free to be taken again.
    std::erase_if(_playingGemOneAnimationList, [&](const auto& flying) { return flying.Get() == &coin; });
    _effectPool->Release(coin);
    // Comes last, so a callback that starts another fly finds this coin already back in the pool
    // and the total final.
    if (++claim->landed == claim->count && claim->onComplete)
        claim->onComplete();
}

void UICoinAnimation::FlyIntoCounter(int claimCoin, glm::vec3 startPoint, std::function<void()> onComplete) {
    UICoin* counter = UICoin::Instance();
    UICoinAnimation* fly = Instance();
    // PlayAnimation drops a claim of 0 or less without calling back, so that case is answered here
    // too.
    if (!counter || !fly || claimCoin <= 0) {
        if (onComplete)
            onComplete();
        return;
    }
    fly->PlayAnimation(counter->Coin(), claimCoin, startPoint, counter->HeaderCoinText(), std::move(onComplete));
}

void UICoinAnimation::ForceCompleteClaimAnimation() {
    // Works on a copy because a completed coin runs Land, which erases from the member list. A fly
    // started by a callback during the loop is not in the copy and keeps flying.
    const std::vector<Engine::Ref<UICoinOneAnimation>> flying = _playingGemOneAnimationList;
    for (const auto& coin : flying)
        if (UICoinOneAnimation* one = coin.Get())
            one->ForceCompleteAnimation();
}

} // namespace Game::UI
