#pragma once
// UIHome: the overlay of the home hub: play, the house to-do list, the daily challenge (or its locked look), the
// settings, the step reward with its countdown and count badge, and the lives view. Show sets it up for one visit
// and clears Result; a press sets Result (again, even if set) and the flow, which polls it, decides. The locked
// daily challenge only shows a toast. The screen saves nothing; it keeps the step-reward countdown current while
// the step-reward button is shown.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/LivesView.h"
#include "ui/widgets/PlayButton.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIHome : public SingletonComponent<UIHome> {
public:
    static constexpr const char* ScreenName = "UIHome";
    static constexpr int ScreenOrder = SortingOrder::Screen;

    enum class ResultType {
        None = 0,
        Play = 1,
        Upgrade = 2,
        DailyChallenge = 3,
        Setting = 4,
        StepReward = 5,
        Lives = 6
    };

    struct Parts {
        Engine::Ref<Engine::Canvas> canvas;
        Engine::Ref<PlayButton> playButton;
        Engine::Ref<UIAppButton> upgradeButton;
        Engine::Ref<UIAppButton> dailyButton;
        Engine::Ref<UIAppButton> dailyButtonDisable;
        Engine::Ref<Engine::GameObject> upgradeBadge;
        Engine::Ref<Engine::GameObject> dailyBadge;
        Engine::Ref<UIAppButton> settingButton;
        Engine::Ref<UIAppButton> stepRewardButton;
        Engine::Ref<Engine::GameObject> stepRewardFree;
        Engine::Ref<Engine::GameObject> stepRewardLock;
        Engine::Ref<Engine::Label> stepRemainTimeText;
        Engine::Ref<Engine::GameObject> stepRewardBadge;
        Engine::Ref<Engine::Label> stepRewardBadgeText;
        Engine::Ref<LivesView> livesView;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHome(Parts parts) : _parts(std::move(parts)) {}

    void Show(int level, bool bUpgradeBadge, bool bDailyLock, bool bDailyBadge, bool bHard, bool bStepReward,
              std::int64_t lastStepReceivedFreeTicks, std::int64_t lastStepReceivedStepTicks, int stepRewardStepCount,
              bool bLivesView);
    void Hide();
    ResultType Result() const { return _result; }
    UIAppButton& UpgradeButton() const { return *_parts.upgradeButton; }
    bool IsUpgradeBadgeShown() const { return _parts.upgradeBadge->ActiveSelf(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind(UIAppButton& button, ResultType result);
    void OnDailyLocked();
    void RefreshStepReward();

    Parts _parts;
    Engine::Ticks _lastStepReceivedFreeTicks = 0;
    Engine::Ticks _lastStepReceivedStepTicks = 0;
    int _stepRewardStepCount = 0;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
