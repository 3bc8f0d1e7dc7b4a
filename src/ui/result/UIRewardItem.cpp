/*
 * Fills one reward icon and drives its two moves. Setup chooses the caption and stores the item;
 * PlayAppear starts its tweens and returns at once, while PlayAbsorptionAsync returns a task that
 * its tween's callbacks finish. Both moves use MoveTo, which works in world positions through
 * UiPlacement and links the tween to the icon's object.
 */
#include "ui/result/UIRewardItem.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"
#include "ui/result/UiPlacement.h"

#include <fmt/format.h>

namespace Game::UI {

namespace {
// Where the flight is cut short: the last few hundredths of an InBack move only wobble on the target.
constexpr float ArrivalShare = 0.97f;
constexpr float AppearScale = 0.25f;
constexpr float GrowShare = 0.7f;

// The lambdas hold a Ref by value because they run long after this call returns. The ease is left
// to the caller.
Engine::Tween MoveTo(Engine::GameObject& object, glm::vec3 end, float duration) {
    Engine::Ref<Engine::GameObject> target = &object;
    return Engine::Tweens::To<glm::vec3>([target] { return UiPlacement::WorldPosition(*target); },
                                         [target](glm::vec3 at) { UiPlacement::SetWorldPosition(*target, at); }, end,
                                         duration)
        .SetLink(object);
}
} // namespace

std::string UIRewardItem::FormatTime(int minutes) {
    if (minutes < 60)
        return fmt::format("{}m", minutes);
    // Minutes are at least 60 here, so rest lies between 0 and 59; 125 gives "2h5m", without a
    // leading zero.
    const int rest = minutes % 60;
    return rest <= 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}h{}m", minutes / 60, rest);
}

// An icon is set up anew for each show, so both branches set the visibility of all three captions.
// For UnlimitedLife the Amount is read as minutes.
void UIRewardItem::Setup(const Game::RewardItem& rewardItem) {
    _rewardItem = rewardItem;
    const bool unlimited = rewardItem.RewardType() == Game::RewardType::UnlimitedLife;
    _parts.count->SetActive(!unlimited);
    _parts.doubled->SetActive(false);
    _parts.unlimited->SetActive(unlimited);
    if (unlimited) {
        _parts.unlimitedText->SetText(FormatTime(rewardItem.Amount));
        return;
    }
    // Clears what an earlier show wrote, since an amount below 2 writes nothing after this.
    _parts.countText->SetText("");
    if (rewardItem.Amount >= 2) {
        const bool plain =
            rewardItem.RewardType() == Game::RewardType::Coin || rewardItem.RewardType() == Game::RewardType::Gem;
        _parts.countText->SetText(plain ? fmt::format("{}", rewardItem.Amount) : fmt::format("x{}", rewardItem.Amount));
    }
}

void UIRewardItem::PlayAppear(glm::vec3 pos, float duration) {
    Engine::GameObject& object = GameObject();
    Engine::Ref<Engine::GameObject> target = &object;
    object.Transform().SetLocalScale(glm::vec3(AppearScale));
    // Growth ends before the move does: with a duration of 0.4 s the icon reaches full size at
    // 0.28 s and travels on to 0.4 s.
    Engine::Tweens::To<glm::vec3>([target] { return target->Transform().LocalScale(); },
                                  [target](glm::vec3 scale) { target->Transform().SetLocalScale(scale); }, glm::vec3(1),
                                  GrowShare * duration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(object);
    MoveTo(object, pos, duration).SetEase(Engine::Ease::OutBack);
}

// The completion source is captured by copy in the callbacks, because they run after this function
// has returned its task.
Engine::Task<> UIRewardItem::PlayAbsorptionAsync(glm::vec3 pos, float duration, float delay) {
    Engine::TaskCompletionSource<> arrived;
    Engine::Ref<Engine::GameObject> object = &GameObject();
    Engine::Tween flight = MoveTo(GameObject(), pos, duration).SetEase(Engine::Ease::InBack).SetDelay(delay);
    // Weak, so the flight does not keep itself alive through its own callback.
    std::weak_ptr<Engine::detail::TweenCore> self = flight.Core();
    flight.OnUpdate([self, duration] {
        // Completing early jumps to the end value and runs OnComplete: for a 0.5 s flight the
        // threshold is 0.485 s.
        Engine::Tween running(self.lock());
        if (running.Elapsed() >= ArrivalShare * duration)
            running.Complete();
    });
    flight.OnComplete([object, arrived]() mutable {
        // The icon is hidden before the result is set, so whoever awaits the task finds it already
        // gone.
        if (object)
            object->SetActive(false);
        arrived.SetResult();
    });
    // A flight that dies with the icon still ends the wait.
    flight.OnKill([arrived]() mutable { arrived.SetResult(); });
    return arrived.Task();
}

// Empty until the first Setup.
std::optional<Game::RewardType> UIRewardItem::RewardType() const {
    return _rewardItem ? std::optional(_rewardItem->RewardType()) : std::nullopt;
}

// Looked up on first use and cached.
Engine::RectTransform& UIRewardItem::RectTransform() {
    if (!_rectTransform)
        _rectTransform = GameObject().GetComponent<Engine::RectTransform>();
    return *_rectTransform;
}

bool UIRewardItem::Active() const { return GameObject().ActiveSelf(); }

void UIRewardItem::SetActive(bool active) { GameObject().SetActive(active); }

} // namespace Game::UI
