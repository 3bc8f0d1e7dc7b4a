#pragma once
// UIStepRewardStep: one rung of the step-reward ladder: its lock, the button that takes it after an ad, the check
// mark of a rung taken and the connector down to the next rung. Its reward button's click raises OnRewardClick.
// The fill and pop tweens end with the rung.
#include "engine/async/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UIStepRewardStep : public Engine::Component {
public:
    static constexpr float FillSeconds = 0.3f;
    static constexpr float CheckSeconds = 0.3f;

    struct Parts {
        Engine::Ref<Engine::GameObject> lock;
        Engine::Ref<UIAppButton> rewardButton;
        Engine::Ref<Engine::GameObject> check;
        Engine::Ref<Engine::Image> gauge; // none on the last rung, which has nothing below it
    };
    explicit UIStepRewardStep(Parts parts) : _parts(std::move(parts)) {}

    void SetupButton(bool bLock, bool bReward);
    void SetupGauge(bool bCheck, bool bGaugeFill);
    glm::vec3 ButtonPosition() const;
    void PlayGaugeFill();
    void PlayCheckMark(float delay);
    Engine::Event<>& OnRewardClick() { return _onRewardClick; }

protected:
    void Awake() override;

private:
    Parts _parts;
    Engine::Tween _fill;
    Engine::Tween _pop;
    Engine::Event<> _onRewardClick;
};

} // namespace Game::UI
