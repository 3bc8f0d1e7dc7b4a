/*
 * Fills a fixed grid of cells with the month of the day given to Show, and turns presses into a
 * result for the caller to read. Cell presses move the selection and decide whether play or reward
 * is offered; the play, reward and close buttons merely record a ResultType, and the dialog does
 * not hide itself. _today is the shared reference for the month's length and for telling today
 * from earlier days.
 */
#include "ui/hub/UIDailyChallenge.h"

#include "data/localization/LocalizationManager.h"
#include "engine/async/Tweens.h"
#include "services/economy/LocalDate.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Game::UI {

namespace {

// Indexed by month minus one, so the order must stay January to December.
constexpr std::array<const char*, 12> MonthKeys = {"DATE_JAN", "DATE_FEB", "DATE_MAR", "DATE_APR",
                                                   "DATE_MAY", "DATE_JUN", "DATE_JUL", "DATE_AUG",
                                                   "DATE_SEP", "DATE_OCT", "DATE_NOV", "DATE_DEC"};

using State = DailyChallengeCell::State;

} // namespace

void UIDailyChallenge::Awake() {
    _parts.dialog->HideImmediately();
    _parts.playButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Play; });
    _parts.rewardButton->Button().OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Reward; });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    // Back is the close button's, as on any dialog that can be closed.
    for (const Engine::Ref<DailyChallengeCell>& cell : _parts.cells)
        cell->OnClick().Subscribe(*this, [this](int day) { OnClickedCell(day); });
}

int UIDailyChallenge::DaysInMonth() const {
    const LocalDate::Date date = LocalDate::DateOf(_today);
    return LocalDate::DaysInMonth(date.Year, date.Month);
}

int UIDailyChallenge::TodayDay() const { return LocalDate::DateOf(_today).Day; }

void UIDailyChallenge::Show(Engine::Ticks today, int oldProgress, int newProgress,
                            const std::vector<int>& completedDays, int defaultDay) {
    _result = ResultType::None;
    _resultDay = defaultDay;
    // Must be set before DaysInMonth, PlayGauge and RefreshButton run below, since they all work
    // from _today.
    _today = today;
    const int days = DaysInMonth();
    _parts.monthText->SetText(VerdiloxTeamQuil::LocalizationManager::Instance().Get(
        MonthKeys[static_cast<std::size_t>(LocalDate::DateOf(today).Month - 1)]));
    _parts.gaugeProgressText->SetText(fmt::format("{}", oldProgress));
    _parts.gaugeLastText->SetText(fmt::format("{}", days));
    // A slide left from an earlier Show would go on writing the bar over the value set next.
    _gaugeTween.Kill();
    // The casts matter: 10 of 30 days as integers would give 0 instead of a third.
    _parts.gaugeFill->SetValue(static_cast<float>(oldProgress) / static_cast<float>(days));
    if (oldProgress != newProgress)
        PlayGauge(oldProgress, newProgress);
    SetupCalendar(today, defaultDay, completedDays);
    RefreshButton(defaultDay);
    _parts.dialog->Show();
}

// The number jumps to the new count at once while the bar slides there over GaugeSeconds: from 9
// to 10 in a 30-day month it runs from 0.3 to 0.333. It resets the bar and kills the old tween
// itself, so it can also be called without Show.
void UIDailyChallenge::PlayGauge(int oldProgress, int newProgress) {
    const auto days = static_cast<float>(DaysInMonth());
    _parts.gaugeProgressText->SetText(fmt::format("{}", newProgress));
    _parts.gaugeFill->SetValue(static_cast<float>(oldProgress) / days);
    _gaugeTween.Kill();
    // The tween's setter captures its own Ref and tests it, so a destroyed slider is skipped.
    Engine::Ref<Engine::Slider> fill = _parts.gaugeFill;
    _gaugeTween = Engine::Tweens::Value<float>(static_cast<float>(oldProgress) / days,
                                               static_cast<float>(newProgress) / days, GaugeSeconds,
                                               [fill](float amount) {
                                                   if (fill)
                                                       fill->SetValue(amount);
                                               })
                      .SetEase(Engine::Ease::OutSine)
                      .SetLink(*this);
}

void UIDailyChallenge::SetupCalendar(Engine::Ticks today, int defaultDay, const std::vector<int>& completedDays) {
    const LocalDate::Date date = LocalDate::DateOf(today);
    const int days = LocalDate::DaysInMonth(date.Year, date.Month);
    // The weekday of the 1st, counted from Sunday as 0, is also the number of blank cells before
    // it.
    const int start = LocalDate::DayOfWeek(LocalDate::FromDate(date.Year, date.Month, 1));
    for (int i = 0; i < static_cast<int>(_parts.cells.size()); ++i) {
        DailyChallengeCell& cell = *_parts.cells[static_cast<std::size_t>(i)];
        // With a 30-day month starting on a Wednesday, start is 3: cells 0 to 2 are blank, cell 3
        // is day 1, cell 32 is day 30 and the rest are blank.
        if (i < start || i >= start + days) {
            cell.ChangeButton(State::Blank);
            continue;
        }
        const int day = i - start + 1;
        cell.SetDay(day);
        // Completed is tested first, so a default day already played keeps its completed face and
        // is not selected.
        if (std::ranges::find(completedDays, day) != completedDays.end())
            cell.ChangeButton(State::Completed);
        else if (day == defaultDay)
            cell.ChangeButton(State::Selected);
        else
            cell.ChangeButton(day < date.Day ? State::Enable : State::Disable);
    }
}

// One pass both selects the new day and releases the old one. With today the 12th selected,
// pressing 9 makes cell 9 Selected and cell 12 EnableToday. A selected cell takes no presses, so a
// pressed day always differs from the selected one.
void UIDailyChallenge::OnClickedCell(int day) {
    _resultDay = day;
    for (const Engine::Ref<DailyChallengeCell>& cell : _parts.cells) {
        const State state = cell->ButtonState();
        // The state is checked along with the day because blank cells skip SetDay and may still
        // hold a number from an earlier month.
        if ((state == State::Enable || state == State::EnableToday) && cell->Day() == day)
            cell->ChangeButton(State::Selected);
        else if (state == State::Selected)
            cell->ChangeButton(cell->Day() == TodayDay() ? State::EnableToday : State::Enable);
    }
    RefreshButton(day);
}

// Today offers play, any other day the reward button, and -1 hides both.
void UIDailyChallenge::RefreshButton(int cellDay) {
    const bool any = cellDay != -1;
    _parts.playButton->GameObject().SetActive(any && cellDay == TodayDay());
    _parts.rewardButton->GameObject().SetActive(any && cellDay != TodayDay());
    if (any)
        _parts.rewardButton->Setup();
}

} // namespace Game::UI
