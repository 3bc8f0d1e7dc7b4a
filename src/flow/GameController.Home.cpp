#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/core/Time.h"
#include "services/ads/AdManager.h"
#include "ui/widgets/UILoading.h"

namespace Game {
namespace {

constexpr int HomeFrameRate = 30;
constexpr double MinLoadingSeconds = 1.0;

} // namespace

// Rebuilds the hub after a level, and at the start of the scene, behind the loading screen.
Engine::Task<GameController::State> GameController::LoadHomeAsync(Token ct) {
    Engine::Time::SetTargetFrameRate(HomeFrameRate);
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Show(false);
    const double start = Engine::Time::Now();
    DestroyStage();
    co_await LoadLevelListAsync(ct);
    ShowScenery(Environment::Mode::Home);
    if (_levelInfo && _levelInfo->GameMode == GameMode::DailyChallenge)
        _bOpenDailyChallenge = true;
    if (const double waited = Engine::Time::Now() - start; waited < MinLoadingSeconds)
        co_await Engine::Delay(MinLoadingSeconds - waited, ct);
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Hide();
    AdManager& ads = AdManager::Instance();
    ads.SetLevel(SaveData::PlayerDataSaver::Instance().Data().Level);
    ads.SetElapseHour(GetElapseHourSinceInstall());
    ads.ShowBanner();
    co_return State::Home;
}

} // namespace Game
