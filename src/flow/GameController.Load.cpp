/*
 * Puts a level on screen and carries it from stage to stage. Both entry points fix _levelInfo
 * first and then share one load, which swaps out the old stage, builds stage 0 behind the loading
 * screen, resets the timers and picks the next state. After a cleared stage, the next one is built
 * off screen and slid in while the old one leaves. Stage names, time limits and the hard-stage
 * check follow _currStageIndex, so it has to change before they are asked for.
 */
#include "flow/GameController.h"

#include "board/BoardView.h"
#include "board/StageBuilder.h"
#include "control/CameraSystem.h"
#include "engine/async/Delay.h"
#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "flow/ClearMoment.h"
#include "flow/LevelListLoader.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "ui/level/UIHardOverlay.h"
#include "ui/shop/UIOffline.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UILoading.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

// A minimum for the whole load, not an extra wait: work that took 0.4 seconds is followed by a
// delay of 0.6.
constexpr double MinLoadingSeconds = 1.0;
constexpr double HardOverlayDelay = 0.2;
constexpr double HardOverlayPause = 1.5;
constexpr float SlideSeconds = 0.75f;
constexpr int LevelFrameRate = 60;

} // namespace

Engine::Task<GameController::State> GameController::LoadLevelAsync(Token ct) {
    _levelInfo = co_await CreateLevelInfoAsync(GameMode::Level);
    co_return co_await LoadAsync(ct);
}

// The list is loaded on first use and then kept. It must be there before CreateLevelInfoAsync,
// which throws without it; the day itself was stored when the player picked it in the calendar.
Engine::Task<GameController::State> GameController::LoadDailyChallengeAsync(Token ct) {
    if (!_dailyChallengeLevelListMasterJson)
        _dailyChallengeLevelListMasterJson = co_await LevelListLoader::LoadDailyChallengeListAsync(ct);
    _levelInfo = co_await CreateLevelInfoAsync(GameMode::DailyChallenge);
    co_return co_await LoadAsync(ct);
}

Engine::Task<GameController::State> GameController::LoadAsync(Token ct) {
    if (UI::UICoin* coin = UI::UICoin::Instance())
        coin->Hide();
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Show(false);
    const double start = Engine::Time::Now();
    // The houses wait, switched off, for the way back home: in a level their weeds and walls would show on the paper.
    if (_myHouseGroup)
        _myHouseGroup->GameObject().SetActive(false);
    DestroyStage();
    ShowScenery(Environment::Mode::Game);
    _currStageIndex = 0;
    _headerVariant = ChooseHeaderVariant();
    // Drops the limit of the previous level. LoadNextStageAsync tests this optional to decide
    // whether a stage is timed, so a leftover value would put a limit on an untimed level.
    _timeLimit.reset();
    if (_headerVariant == HeaderVariant::TimeLimit)
        SetTimeLimit(0);
    ShowHeader();

    // The mode is checked too, because the first day of a daily challenge also has display level
    // 1.
    const bool bTutorial = PlayingLevel().GameMode == GameMode::Level && PlayingLevel().DisplayLevel == 1;
    Game::Stage& stage = BuildStage(StageName(0));
    _gameLayout->Setup(stage, PlayingLevel().DisplayLevel, bTutorial);
    ShowGameView();

    if (const double waited = Engine::Time::Now() - start; waited < MinLoadingSeconds)
        co_await Engine::Delay(MinLoadingSeconds - waited, ct);
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Hide();

    // Both times restart here, before the start events report them. Later stages reset only
    // _stageTime, so _levelTime runs on over the whole level.
    _levelTime = 0;
    _stageTime = 0;
    _bStageTimer = false;
    Analytics::LevelStart(PlayingLevel().GameMode, PlayingLevel().DisplayLevel);
    Analytics::StageStart(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, 0, _levelTime);
    AdManager& ads = AdManager::Instance();
    ads.SetLevel(PlayingLevel().PlayerLevel);
    ads.SetElapseHour(GetElapseHourSinceInstall());
    ads.ShowBanner();
    Engine::Time::SetTargetFrameRate(LevelFrameRate);
    _totalBlockCountInLevel = 0;
    // The tutorial level leaves here, without the offline check, the hard overlay, the stage
    // notices or the hint timer.
    if (bTutorial)
        co_return State::Tutorial;

    if (UI::UIOffline* offline = UI::UIOffline::Instance())
        co_await offline->ShowWhileOffline(ct);

    // The overlay is not awaited; the pauses hold the flow instead, 0.2 + 1.5 = 1.7 seconds before
    // the notices start.
    if (PlayingLevel().IsHard) {
        co_await Engine::Delay(HardOverlayDelay, ct);
        PlayHardOverlay();
        co_await Engine::Delay(HardOverlayPause, ct);
    }
    StartStageNotices(stage, ct);
    WithHeader([](auto& header) { header.StartHintTimer(); });
    co_return BoosterTutorialOr(0);
}

Engine::Task<GameController::State> GameController::LoadNextStageAsync(Token ct) {
    if (UI::UITutorial* tutorial = UI::UITutorial::Instance(); tutorial && tutorial->IsShow())
        tutorial->Hide();
    SetMoveBlock(false);
    co_await Engine::Delay(ClearMoment::BannerDelay, ct);
    ClearMoment::PlayStageClear();
    // Stopped for the change of stage and started again once the new stage is in place.
    WithHeader([](auto& header) { header.StopHintTimer(); });
    _stage->ClearSecretName();
    _stage->HideFakeBlocks();
    _stage->ClearPaint();
    // Sent before the index goes up, so it names the stage just cleared and carries that stage's
    // time.
    Analytics::StageComplete(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _currStageIndex, _levelTime,
                             _stageTime);
    co_await Engine::Delay(ClearMoment::BannerHold, ct);

    ++_currStageIndex;
    // Keeps hold of the cleared stage, because BuildStage points _stage at the new one. Without
    // this reference the old stage could be neither slid out nor destroyed.
    Engine::Ref<Game::Stage> oldStage = _stage;
    Game::Stage& newStage = BuildStage(StageName(_currStageIndex));
    if (_timeLimit)
        SetTimeLimit(_currStageIndex);
    _gameLayout->Setup(newStage, PlayingLevel().DisplayLevel, false);
    ShowGameView();
    const float cameraWidth = CameraWidth();
    Engine::Log::Info(fmt::format("Camera Width: {}", cameraWidth));
    // Parked one camera width to the right before the ad is awaited, so the two stages do not
    // overlap while the flow waits.
    MoveStageX(newStage, cameraWidth);
    if (RemoteConfig::Int(Key::inststage) == 1)
        co_await AdManager::Instance().ShowInterstitialAsync(ct);
    if (IsLastStageOfHardPattern())
        PlayHardOverlay();
    WithHeader([this](auto& header) { header.GaugeView().PlayActive(_currStageIndex); });
    co_await SlideStagesAsync(oldStage, Engine::Ref<Game::Stage>(&newStage), cameraWidth, ct);

    // Destroyed only after the slide, which still moves it; the reference is tested because the
    // stage may have gone during the waits.
    if (oldStage)
        oldStage->GameObject().Destroy();
    _stageTime = 0;
    _bStageTimer = false;
    Analytics::StageStart(PlayingLevel().GameMode, PlayingLevel().DisplayLevel, _currStageIndex, _levelTime);
    SetupHeaderForStage();
    WithHeader([](auto& header) { header.StartHintTimer(); });
    StartStageNotices(newStage, ct);
    // Any state other than Game means a booster tutorial comes first, and then no audio ad is
    // started.
    if (const State tutorial = BoosterTutorialOr(_currStageIndex); tutorial != State::Game)
        co_return tutorial;
    if (ShouldShowAudioAds() && AdManager::Instance().IsSkippableAudioAdAvailable())
        AdManager::Instance().ShowSkippableAudioAd();
    co_return State::Game;
}

// The last stage of a level under the patterns that announce it as hard.
bool GameController::IsLastStageOfHardPattern() const {
    const int pattern = RemoteConfig::Int(Key::lvptn);
    // The index counts from 0: in a level of three stages this holds at index 2.
    return _currStageIndex == StageCount() - 1 && (pattern == 7 || pattern == 15 || pattern == 19);
}

void GameController::PlayHardOverlay() {
    if (UI::UIHardOverlay* overlay = UI::UIHardOverlay::Instance())
        overlay->Play();
}

// Holds only on the third stage of normal levels 4, 6, 8 and so on, with the remote switch at 1.
bool GameController::ShouldShowAudioAds() const {
    return RemoteConfig::Int(Key::audioad) == 1 && PlayingLevel().GameMode == GameMode::Level &&
           PlayingLevel().DisplayLevel > 3 && PlayingLevel().DisplayLevel % 2 == 0 && _currStageIndex == 2;
}

const std::string& GameController::StageName(int stageIndex) const {
    const auto& stages = Row().Stages;
    // Guards the index before the lookup. The message counts stages from 1, so a missing index 2
    // is reported as stage 3.
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()))
        throw std::runtime_error(
            fmt::format("Level {} of the level list has no stage {}", PlayingLevel().LoadedLevel, stageIndex + 1));
    return stages[static_cast<std::size_t>(stageIndex)];
}

// Builds a stage from its file and makes it the one the pointer drives and the loop watches.
Game::Stage& GameController::BuildStage(const std::string& stageName) {
    // A pointer, since a reference could not be declared here and bound inside the try. When
    // loading or building throws, _stage is left as it was and the error is passed on with the
    // stage's name.
    Game::Stage* built = nullptr;
    try {
        built = &StageBuilder::Build(StageLoader::Load(stageName), stageName, true);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The stage {} cannot be played: {}", stageName, error.what()));
    }
    Game::Stage& stage = *built;
    stage.OnFirstMoveStarted().Subscribe(stage, [this] { OnStageFirstMoveStarted(); });
    _stage = &stage;
    DriveStage(stage);
    return stage;
}

// With no stage this only clears the pointer, so it also serves the first load.
void GameController::DestroyStage() {
    if (_stage)
        _stage->GameObject().Destroy();
    _stage = nullptr;
}

GameController::HeaderVariant GameController::ChooseHeaderVariant() {
    const int pattern = RemoteConfig::Int(Key::lvptn);
    // Paint wins over the time limit: under pattern 17 a level has no limit even when the
    // timelimit switch is 1.
    if (pattern == 17 || pattern == 18)
        return HeaderVariant::Paint;
    return TimeLimitSwitch() ? HeaderVariant::TimeLimit : HeaderVariant::Plain;
}

bool GameController::TimeLimitSwitch() { return RemoteConfig::Int(Key::timelimit) == 1; }

// Each timed stage needs its own entry in Times; a row with two times throws when the third stage
// asks for index 2.
void GameController::SetTimeLimit(int stageIndex) {
    const auto& times = Row().Times;
    if (stageIndex >= static_cast<int>(times.size()))
        throw std::runtime_error(fmt::format("Level {} of the level list has no time limit for stage {}",
                                             PlayingLevel().LoadedLevel, stageIndex + 1));
    _timeLimit = static_cast<float>(times[static_cast<std::size_t>(stageIndex)]);
}

// The world width the game camera shows, so the next stage waits just beyond the right edge.
float GameController::CameraWidth() {
    const CameraSystem* cameras = CameraSystem::Instance();
    return cameras ? cameras->CalcWidth() : BoardView::Width;
}

void GameController::ShowScenery(Environment::Mode mode) {
    if (_environment)
        _environment->Setup(mode);
}

void GameController::ShowGameView() {
    if (CameraSystem* cameras = CameraSystem::Instance())
        cameras->SwitchVirtualCamera(CameraSystem::VcType::Game);
}

void GameController::MoveStageX(Game::Stage& stage, float x) {
    Engine::Transform& transform = stage.Transform();
    const glm::vec3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

// The old stage leaves to the left while the new one comes in from the right, both linearly.
Engine::Task<> GameController::SlideStagesAsync(Engine::Ref<Game::Stage> oldStage, Engine::Ref<Game::Stage> newStage,
                                                float cameraWidth, Token ct) {
    // Starts from where the stage stands: the old one goes from its place to -cameraWidth, the new
    // one from cameraWidth to 0. With equal time and linear easing they keep their distance.
    auto slide = [this](const Engine::Ref<Game::Stage>& stage, float to) {
        const float from = stage->Transform().Position().x;
        return Engine::Tweens::Value<float>(from, to, SlideSeconds,
                                            [stage](float x) {
                                                // The stage may be destroyed while the tween still
                                                // runs, so each step tests the reference first.
                                                if (stage)
                                                    MoveStageX(*stage, x);
                                            })
            .SetEase(Engine::Ease::Linear)
            .SetLink(*this);
    };
    if (oldStage)
        slide(oldStage, -cameraWidth);
    slide(newStage, 0);
    // The tweens are started without being awaited; this delay of the same length is what holds
    // the caller until they are due to end.
    co_await Engine::Delay(SlideSeconds, ct);
    // The slide ends where a fresh stage would stand, exactly.
    if (newStage)
        MoveStageX(*newStage, 0);
}

} // namespace Game
