#pragma once
// UIStepReward: the step reward: a free handful of coins once an hour, and a ladder of four rungs, each paid after a
// rewarded ad, climbed in order and started again at rung 1 once the midnight after the last rung taken has passed
// (also while the dialog is open). Every claim flies its coins into the counter; Result, ResultCoin and the stamps
// are set once they have landed, and the flow pays and saves them, clears Result, and the dialog takes the next
// claim. While a fly runs every control is dead. ResultStep is the rung on offer (5 once all four are taken).
// It writes no save data.
// Misuse: a step outside 1 to 5 (logged, and nothing changes).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "ui/SortingOrder.h"
#include "ui/hub/UIStepRewardStep.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace Game::UI {

class UIStepReward : public SingletonComponent<UIStepReward> {
public:
    static constexpr const char* ScreenName = "UIStepReward";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Free = 1, Step = 2, Close = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> freeButton;
        Engine::Ref<Engine::GameObject> freeLock;
        std::array<Engine::Ref<UIStepRewardStep>, 4> steps;
        Engine::Ref<Engine::Label> freeResetTimeText;
        Engine::Ref<Engine::Label> stepResetTimeText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIStepReward(Parts parts) : _parts(std::move(parts)) {}

    // step: the saved rung on offer; the ticks are local times of the last claims.
    void Show(int step, Engine::Ticks lastReceivedFreeTicks, Engine::Ticks lastReceivedStepTicks);
    void Hide() { _parts.dialog->Hide(); }
    void ClearResult() { _result = ResultType::None; }
    void OnCloseButton();
    void OnFreeButton();
    void OnStepButton(int step);
    void PlayCoinAnimation(ResultType resultType, int resultCoin, glm::vec3 startPos);
    void RefreshStepButtons(int step);
    void RefreshGauges(int step);
    void PlayGaugeAnimation(int step);
    glm::vec3 GetStepButtonPosition(int step) const;
    static bool ShouldResetStep(Engine::Ticks lastReceivedStepTicks, int step);
    void UpdateFreeResetTime();
    void UpdateStepResetTime();
    static std::string GetRemainTimeText(Engine::Ticks remainTimeSpan);

    ResultType Result() const { return _result; }
    int ResultStep() const { return _resultStep; }
    int ResultCoin() const { return _resultCoin; }
    Engine::Ticks LastReceivedFreeTicks() const { return _lastReceivedFreeTicks; }
    void SetLastReceivedFreeTicks(Engine::Ticks ticks) { _lastReceivedFreeTicks = ticks; }
    Engine::Ticks LastReceivedStepTicks() const { return _lastReceivedStepTicks; }
    void SetLastReceivedStepTicks(Engine::Ticks ticks) { _lastReceivedStepTicks = ticks; }
    bool IsShow() const { return _parts.dialog->IsShow(); }

protected:
    void Awake() override;
    void Update() override;

private:
    UIStepRewardStep& Step(int step) const;

    Parts _parts;
    bool _bCoinAnimation = false;
    ResultType _result = ResultType::None;
    int _resultStep = 1;
    int _resultCoin = 0;
    Engine::Ticks _lastReceivedFreeTicks = 0;
    Engine::Ticks _lastReceivedStepTicks = 0;
};

} // namespace Game::UI
