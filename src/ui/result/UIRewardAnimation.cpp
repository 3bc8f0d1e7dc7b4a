/*
 * Plays the reward show in two stages. Play does the first one synchronously: Merge fills
 * _rewardItems and Appear pops the icons out. The coroutine PlayAsync does the second: it holds,
 * awaits Absorb and hides the overlay. _rewardItems links the stages, since Appear and Absorb both
 * walk it and look up each icon by kind, so Merge has to run first and the list must stay
 * unchanged until the flights are created.
 */
#include "ui/result/UIRewardAnimation.h"

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/GameObject.h"
#include "ui/result/UiPlacement.h"

#include <algorithm>

namespace Game::UI {

namespace {
constexpr float AppearSeconds = 0.4f;
constexpr double HoldSeconds = 1.0;
constexpr float AbsorbSeconds = 0.5f;
constexpr float AbsorbStagger = 0.2f;

glm::vec3 PositionOf(const Engine::RectTransform& anchor) { return UiPlacement::WorldPosition(anchor.GameObject()); }
} // namespace

// Row n holds n slot indices, so slots[i] is valid for i below n: three kinds take slots 1, 2 and
// 3. The table is static, which keeps the returned span valid after the call.
std::span<const int> UIRewardAnimation::Slots(std::size_t n) {
    static const std::array<std::vector<int>, 10> slots = {{
        {},
        {0},
        {1, 2},
        {1, 2, 3},
        {0, 1, 2, 3},
        {4, 5, 6, 7, 8},
        {0, 1, 2, 5, 6, 7},
        {1, 2, 4, 5, 6, 7, 8},
        {0, 1, 2, 4, 5, 6, 7, 8},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
    }};
    return n < slots.size() ? std::span<const int>(slots[n]) : std::span<const int>();
}

void UIRewardAnimation::Awake() { Hide(); }

void UIRewardAnimation::Hide() { _parts.canvas->SetActive(false); }

Engine::Task<> UIRewardAnimation::Play(const std::vector<Game::RewardItem>& rewardItems, glm::vec3 center) {
    Merge(rewardItems);
    Appear(center);
    return PlayAsync(this, center, DestroyToken());
}

// Static, with self passed by value: a coroutine copies its parameters into its frame, so the Ref
// stays usable after each wait.
Engine::Task<> UIRewardAnimation::PlayAsync(Engine::Ref<UIRewardAnimation> self, glm::vec3 center,
                                            Engine::CancellationToken token) {
    co_await Engine::Delay(HoldSeconds, token);
    co_await self->Absorb();
    self->Hide();
}

void UIRewardAnimation::Merge(const std::vector<Game::RewardItem>& rewardItems) {
    _rewardItems.clear();
    for (const Game::RewardItem& item : rewardItems) {
        // Merged kinds keep the order of their first appearance, which later decides slot and
        // take-off: Coin 100, Gem 5, Coin 50 becomes Coin 150, Gem 5.
        auto same = std::find_if(_rewardItems.begin(), _rewardItems.end(),
                                 [&](const Game::RewardItem& kept) { return kept.RewardType() == item.RewardType(); });
        if (same != _rewardItems.end())
            same->Amount += item.Amount;
        else
            _rewardItems.push_back(item);
    }
}

void UIRewardAnimation::Appear(glm::vec3 center) {
    _parts.canvas->SetActive(true);
    // Icons are reused between shows, so all of them go dark before this list's kinds are set up.
    for (UIRewardItem* icon : _parts.rewardItemGroup->GetAllRewardItemList())
        icon->SetActive(false);
    const std::span<const int> slots = Slots(_rewardItems.size());
    if (slots.empty())
        return;
    // The slots are children of this anchor, so it must move to the centre before their world
    // positions are read below.
    UiPlacement::SetWorldPosition(_parts.appearPosition->GameObject(), center);
    for (std::size_t i = 0; i < _rewardItems.size(); ++i) {
        const glm::vec3 target = PositionOf(*_parts.appearPositions[static_cast<std::size_t>(slots[i])]);
        UIRewardItem* icon = _parts.rewardItemGroup->GetUIRewardAnimationItem(_rewardItems[i].RewardType());
        if (!icon)
            continue;
        icon->Setup(_rewardItems[i]);
        icon->SetActive(true);
        // The appear move starts from where the icon is, so the icon is put on the centre first.
        UiPlacement::SetWorldPosition(icon->GameObject(), center);
        icon->PlayAppear(target, AppearSeconds);
    }
}

Engine::Task<> UIRewardAnimation::Absorb() {
    std::vector<Engine::Task<>> flights;
    // Grows only for kinds that have an icon, so a skipped kind leaves no pause: three icons set
    // off at 0, 0.2 and 0.4 s.
    float delay = 0;
    for (const Game::RewardItem& item : _rewardItems) {
        UIRewardItem* icon = _parts.rewardItemGroup->GetUIRewardAnimationItem(item.RewardType());
        if (!icon)
            continue;
        flights.push_back(
            icon->PlayAbsorptionDefaultAsync(PositionOf(Target(item.RewardType())), AbsorbSeconds, delay));
        delay += AbsorbStagger;
    }
    return Engine::WhenAll(std::move(flights));
}

// UnlimitedLife and NoAds have no counter of their own and fall through to the default anchor.
Engine::RectTransform& UIRewardAnimation::Target(Game::RewardType type) const {
    switch (type) {
    case Game::RewardType::Coin:
        return *_parts.coinAbsorbentPosition;
    case Game::RewardType::Gem:
        return *_parts.gemAbsorbentPosition;
    case Game::RewardType::Hint:
        return *_parts.hintAbsorbentPosition;
    case Game::RewardType::TimerBooster:
        return *_parts.timerAbsorbentPosition;
    case Game::RewardType::Life:
        return *_parts.livesAbsorbentPosition;
    case Game::RewardType::Paint:
        return *_parts.paintAbsorbentPosition;
    case Game::RewardType::UnlimitedLife:
    case Game::RewardType::NoAds:
        break;
    }
    return *_parts.defaultAbsorbentPosition;
}

} // namespace Game::UI
