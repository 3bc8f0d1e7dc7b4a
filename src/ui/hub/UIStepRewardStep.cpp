/*
 * Puts one rung into a settled look or animates it there. SetupButton and SetupGauge switch parts
 * at once, while PlayGaugeFill and PlayCheckMark move the same connector and check over time. Each
 * tween is kept in its own handle, so a new one can end the one before it. A click on the ad
 * button is only passed on as an event.
 */
#include "ui/hub/UIStepRewardStep.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void UIStepRewardStep::Awake() {
    _parts.rewardButton->OnClickWithInterval().Subscribe(*this, [this] { _onRewardClick.Invoke(); });
}

void UIStepRewardStep::SetupButton(bool bLock, bool bReward) {
    _parts.lock->SetActive(bLock);
    _parts.rewardButton->GameObject().SetActive(bReward);
}

void UIStepRewardStep::SetupGauge(bool bCheck, bool bGaugeFill) {
    // Both tweens write to the parts set below, so they end first; a late step would otherwise
    // change the fill or scale again.
    _pop.Kill(true);
    _fill.Kill();
    _parts.check->SetActive(bCheck);
    if (_parts.gauge)
        _parts.gauge->SetFillAmount(bGaugeFill ? 1.0f : 0.0f);
}

glm::vec3 UIStepRewardStep::ButtonPosition() const { return _parts.rewardButton->GameObject().Transform().Position(); }

void UIStepRewardStep::PlayGaugeFill() {
    if (!_parts.gauge)
        return;
    Engine::Ref<Engine::Image> gauge = _parts.gauge;
    gauge->SetFillAmount(0);
    _fill.Kill();
    // The tween holds its own Ref and tests it at each step, so a step after the image is gone
    // does nothing.
    _fill = Engine::Tweens::Value<float>(0, 1, FillSeconds,
                                         [gauge](float amount) {
                                             if (gauge)
                                                 gauge->SetFillAmount(amount);
                                         })
                .SetEase(Engine::Ease::Linear)
                .SetLink(*this);
}

void UIStepRewardStep::PlayCheckMark(float delay) {
    Engine::Ref<Engine::GameObject> check = _parts.check;
    // Scaled to zero before it is shown, or the check would stand at its old size through the
    // delay.
    check->Transform().SetLocalScale(glm::vec3(0));
    check->SetActive(true);
    _pop.Kill();
    _pop = Engine::Tweens::Value<float>(0, 1, CheckSeconds,
                                        [check](float scale) {
                                            if (check)
                                                check->Transform().SetLocalScale(glm::vec3(scale));
                                        })
               .SetEase(Engine::Ease::OutBack)
               .SetDelay(delay)
               .SetLink(*this);
}

} // namespace Game::UI
