/*
 * Runs the lessons that introduce the hint, paint and time boosters. BoosterTutorialOr picks the
 * state for a stage; the matching coroutine dresses the header button, waits for the header to
 * settle, hands the button to a tutorial screen and waits for the answer. The effect then runs
 * through a Use coroutine called directly, past the steps that lower the saved paint and time
 * booster counts. Play resumes in State::Game afterwards.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "flow/ScreenWait.h"
#include "services/analytics/Analytics.h"
#include "ui/tutorial/UIHintTutorial.h"
#include "ui/tutorial/UITimeBoosterTutorial.h"

namespace Game {
namespace {

// The header settles before its button is lifted.
constexpr double LiftDelay = 1.1;

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

} // namespace

// The checks run in order, so hint goes before paint and paint before the time booster should a
// stage match more than one.
GameController::State GameController::BoosterTutorialOr(int stageIndex) const {
    if (IsHintTutorial(PlayingLevel(), stageIndex))
        return State::HintTutorial;
    if (IsPaintTutorial(PlayingLevel(), stageIndex))
        return State::PaintTutorial;
    if (IsTimeBoosterTutorial(PlayingLevel(), stageIndex))
        return State::TimeBoosterTutorial;
    return State::Game;
}

// The hint button is lifted above a dim with a finger; its press places the first room that qualifies, for free.
Engine::Task<GameController::State> GameController::HintTutorialAsync(Token ct) {
    Engine::Log::Info("HintTutorialAsync");
    WithHeader([](auto& header) { header.SetupHint(0, true); });
    co_await Engine::Delay(LiftDelay, ct);
    const Engine::Ref<UI::UIHintTutorial> tutorial = UI::UIHintTutorial::Instance();
    if (!tutorial)
        co_return State::Game;
    using Result = UI::UIHintTutorial::ResultType;
    WithHeader([&tutorial](auto& header) { tutorial->ShowHintButton(header.HintButton()); });
    // The answer is kept as a value because the tutorial may be gone by the time it is acted on.
    const Result result = co_await ScreenWait::Answer(tutorial, ct);
    if (tutorial)
        tutorial->Hide();
    if (result == Result::Hint) {
        Analytics::UseHint("tutorial");
        co_await UseHintAsync(true, ct);
    } else {
        // Without a hint press, the tutorial's look is undone by drawing the saved count again.
        WithHeader([](auto& header) { header.SetupHint(Player().HintNum, false); });
    }
    co_return State::Game;
}

Engine::Task<GameController::State> GameController::PaintTutorialAsync(Token ct) {
    Engine::Log::Info("PainTutorialAsync");
    const Engine::Ref<UI::UIHeaderV2> header = UI::UIHeaderV2::Instance();
    const Engine::Ref<UI::UIHintTutorial> tutorial = UI::UIHintTutorial::Instance();
    // Both are checked before the header is touched, so a missing tutorial leaves the paint button
    // as it was.
    if (!header || !tutorial)
        co_return State::Game;
    header->SetupPaint(0, UI::UIPaintButton::BadgeType::None);
    header->SetInteractablePaint(true);
    co_await Engine::Delay(LiftDelay, ct);
    using Result = UI::UIHintTutorial::ResultType;
    tutorial->ShowPaintButton(header->PaintButton());
    const Result result = co_await ScreenWait::Answer(tutorial, ct);
    if (tutorial)
        tutorial->Hide();
    if (result == Result::Paint) {
        Analytics::UsePaint("tutorial");
        co_await UsePaintAsync(ct);
    } else if (header) {
        // UsePaintAsync redraws the badge and greys the button itself; this path skips it and has
        // to do both here.
        header->SetupPaint(Player().PaintNum, UI::UIPaintButton::BadgeType::Count);
        header->SetInteractablePaint(false);
    }
    co_return State::Game;
}

// The tutorial's booster is free and comes before any move, so it starts the stage timer.
Engine::Task<GameController::State> GameController::TimeBoosterTutorialAsync(Token ct) {
    Engine::Log::Info("TimeBoosterTutorialAsync");
    const Engine::Ref<UI::UIHeaderV2> header = UI::UIHeaderV2::Instance();
    const Engine::Ref<UI::UITimeBoosterTutorial> tutorial = UI::UITimeBoosterTutorial::Instance();
    if (!header || !tutorial)
        co_return State::Game;
    header->SetInteractableTimeBooster(true);
    header->SetupTimeBoosterBadge(0, UI::UITimeBoosterButton::BadgeType::Free);
    co_await Engine::Delay(LiftDelay, ct);
    tutorial->ShowTapButton(header->TimeBoosterButton());
    // The answer's value is not read: once the wait returns, the free booster follows.
    co_await ScreenWait::Answer(tutorial, ct);
    if (tutorial)
        tutorial->Hide();
    Analytics::UseTimeBooster("tutorial");
    // Its badge redraw shows the saved count again, replacing the Free badge set above.
    co_await UseTimeBoosterAsync(ct);
    co_return State::Game;
}

} // namespace Game
