#pragma once
// UIDailyChallenge: the month calendar of the daily challenge. Show lays out the month from Sunday with the days
// completed, preselects the default day and animates the month gauge from the count it showed last time. The player
// picks an open day: today is played at once (Play), an earlier one after a rewarded ad the flow shows (Reward);
// ResultDay holds the day. The selection survives refused ads: only Show rebuilds it. Hide leaves Result as it is.
// Misuse: fewer than CellCount cells (a 31-day month starting on a Saturday would lose its last days).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "ui/SortingOrder.h"
#include "ui/hub/DailyChallengeCell.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <vector>

namespace Game::UI {

class UIDailyChallenge : public SingletonComponent<UIDailyChallenge> {
public:
    static constexpr const char* ScreenName = "UIDailyChallenge";
    static constexpr int ScreenOrder = SortingOrder::Dialog;
    // Six weeks' rows, enough for 31 days from a Saturday.
    static constexpr int CellCount = 37;
    static constexpr float GaugeSeconds = 1;

    enum class ResultType { None = 0, Play = 1, Close = 2, Reward = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> playButton;
        Engine::Ref<UIRewardButton> rewardButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> monthText;
        Engine::Ref<Engine::Label> gaugeProgressText;
        Engine::Ref<Engine::Label> gaugeLastText;
        Engine::Ref<Engine::Slider> gaugeFill; // 0 to 1: the share of the month played
        std::vector<Engine::Ref<DailyChallengeCell>> cells;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIDailyChallenge(Parts parts) : _parts(std::move(parts)) {}

    // today: local time; defaultDay -1 selects nothing.
    void Show(Engine::Ticks today, int oldProgress, int newProgress, const std::vector<int>& completedDays,
              int defaultDay);
    void Hide() { _parts.dialog->Hide(); }
    void ClearResult() { _result = ResultType::None; }
    void PlayGauge(int oldProgress, int newProgress);
    void SetupCalendar(Engine::Ticks today, int defaultDay, const std::vector<int>& completedDays);
    void RefreshButton(int cellDay);
    void OnClickedCell(int day);

    ResultType Result() const { return _result; }
    int ResultDay() const { return _resultDay; }
    bool IsShow() const { return _parts.dialog->IsShow(); }
    const std::vector<Engine::Ref<DailyChallengeCell>>& Cells() const { return _parts.cells; }

protected:
    void Awake() override;

private:
    int DaysInMonth() const;
    int TodayDay() const;

    Parts _parts;
    Engine::Tween _gaugeTween;
    Engine::Ticks _today = 0;
    ResultType _result = ResultType::None;
    int _resultDay = -1;
};

} // namespace Game::UI
