#include "flow/GameController.h"

#include "control/CameraSystem.h"
#include "data/Global.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "home/HouseMasterLoaders.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "kit/BuildFlags.h"
#include "kit/Extensions/TweenExtensions.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LivesUtils.h"
#include "ui/hub/UIHome.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UILoading.h"

#include <utility>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

constexpr float SignboardToastSeconds = 2.5f;
constexpr int HomeFrameRate = 30;
constexpr double MinLoadingSeconds = 1.0;
constexpr double TransitPause = 0.5;

} // namespace

// Rebuilds the hub after a level, and at the start of the scene, behind the loading screen.
Engine::Task<GameController::State> GameController::LoadHomeAsync(Token ct) {
    Engine::Time::SetTargetFrameRate(HomeFrameRate);
    if (UI::UIHome* home = UI::UIHome::Instance())
        home->Hide();
    if (UI::UITutorial* tutorial = UI::UITutorial::Instance(); tutorial && tutorial->IsShow())
        tutorial->Hide();
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Show(false);
    const double start = Engine::Time::Now();
    DestroyStage();
    co_await LoadHouseMastersAsync(ct);
    co_await LoadLevelListAsync(ct);
    co_await BuildHousesAsync(ct);
    ShowHouses();
    ShowHomeScenery();
    if (_levelInfo && _levelInfo->GameMode == GameMode::DailyChallenge)
        _bOpenDailyChallenge = true;
    if (const double waited = Engine::Time::Now() - start; waited < MinLoadingSeconds)
        co_await Engine::Delay(MinLoadingSeconds - waited, ct);
    if (UI::UILoading* loading = UI::UILoading::Instance())
        loading->Hide();
    HideHeaders();
    AdManager& ads = AdManager::Instance();
    ads.SetLevel(SaveData::PlayerDataSaver::Instance().Data().Level);
    ads.SetElapseHour(GetElapseHourSinceInstall());
    ads.ShowBanner();
    co_return State::Home;
}

// The hub: the home screen over the garden, until the player chooses.
Engine::Task<GameController::State> GameController::HomeAsync(Token ct) {
    _colorModeUpgradeId = -1;
    SetHomeInput(true);
    const Game::LevelInfo next = co_await CreateLevelInfoAsync(GameMode::Level);
    const Engine::Ref<UI::UIHome> home = UI::UIHome::Instance();
    ShowHomeScreen(*home, next.IsHard);
    if (UI::UICoin* coin = UI::UICoin::Instance())
        coin->Show(CoinUtils::GetCoin());
    if (CameraSystem* cameras = CameraSystem::Instance())
        cameras->SwitchVirtualCamera(CameraSystem::VcType::Home);
    // After a daily-challenge level the home reopens the challenge at once.
    State choice = _bOpenDailyChallenge ? State::DailyChallenge : State::None;
    if (choice == State::None) {
        co_await DailyBonusAsync(ct);
        ShowHomeTutorial(*home);
    }
    // Scripts that time the start wait for this line (tools/measure).
    if (VerdiloxTeamQuil::BuildFlags::IsDevelopment())
        Engine::Log::Info("Home: ready for input");
    while (choice == State::None && !ct.IsCancellationRequested()) {
        co_await Engine::NextFrame(ct);
        choice = HomeChoice(*home);
    }
    HideHomeTutorial();
    home->Hide();
    SetHomeInput(false);
    co_return choice;
}

// The upgrade button's badge: something in the houses can be bought now.
bool GameController::HasHomeNews() const {
    if (!_myHouseGroup)
        return false;
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    const bool bUpgrade = houses.CanUpgradeAny();
    const bool bRoom = houses.CanAddAnyRooms();
    const bool bProperty = houses.CanUnlockAnyProperties();
    const bool bHouse = houses.CanUnlockHouse(false);
    return bUpgrade || bRoom || bProperty || bHouse;
}

void GameController::ShowHomeScreen(UI::UIHome& home, bool bHard) {
    const int level = SaveData::PlayerDataSaver::Instance().Data().Level;
    const SaveData::StepRewardData& step = SaveData::StepRewardDataSaver::Instance().Data();
    home.Show(level, HasHomeNews(), level < Global::DailyChallengeUnlockLevel, !DailyChallengeUtils::IsTodayCompleted(),
              bHard, RemoteConfig::Int(Key::stepreward) == 1 && level >= Global::StepReward::UnlockLevel,
              step.LastReceivedFreeTicks, step.LastReceivedStepTicks, Global::StepReward::MaxStep + 1 - step.LastStep,
              RemoteConfig::Int(Key::timelimit) == 1);
}

// Back to the home view from a hub dialog, with a short camera move unless the home is already in view.
Engine::Task<GameController::State> GameController::TransitToHomeAsync(Token ct) {
    CameraSystem* cameras = CameraSystem::Instance();
    if (!cameras || cameras->IsInHome())
        co_return State::Home;
    SetMoveBlock(false);
    ShowHomeScenery();
    // Back from the floor plan the houses show their furnished rooms again.
    if (_myHouseGroup)
        _myHouseGroup->SwitchHomeView();
    co_await Engine::Delay(TransitPause, ct);
    co_await TweenExtensions::ToTask(cameras->MoveToHome(cameras->VcHome(), HomeCameraDuration), ct);
    co_return State::Home;
}

// The masters are read once; the home rules take them again at every home load.
Engine::Task<> GameController::LoadHouseMastersAsync(Token ct) {
    if (!_upgradeMasterJson)
        _upgradeMasterJson = Master::UpgradeMasterJson::Parse(co_await UpgradeMasterLoader::LoadAsync(ct));
    if (!_myHouseBlockMasterJson)
        _myHouseBlockMasterJson =
            Master::MyHouseBlockMasterJson::Parse(co_await MyHouseBlockMasterLoader::LoadAsync(ct));
    if (!_propertyMasterJson)
        _propertyMasterJson = Master::PropertyMasterJson::Parse(co_await PropertyMasterLoader::LoadAsync(ct));
    MyHouseHelper::Instance().Setup(Loaded(_myHouseBlockMasterJson), Loaded(_upgradeMasterJson),
                                    Loaded(_propertyMasterJson));
}

// The houses are built once per scene, with their walls and weeds.
Engine::Task<> GameController::BuildHousesAsync(Token ct) {
    if (_myHouseGroup)
        co_return;
    _myHouseGroup = co_await MyHouseBuilder::Build(Loaded(_myHouseBlockMasterJson), Loaded(_upgradeMasterJson),
                                                   Loaded(_propertyMasterJson), ct);
    MyHouseBuilder::RefreshWalls(*_myHouseGroup);
    MyHouseBuilder::AppendWeeds(*_myHouseGroup);
}

// The houses in their places and in the home view; dragging at home acts on house 1.
void GameController::ShowHouses() {
    _myHouseGroup->GameObject().SetActive(true);
    if (_inputController && !_myHouseGroup->MyHouses().empty())
        _inputController->Setup(*_myHouseGroup->MyHouses().front());
    if (_homeLayout)
        _homeLayout->Setup(*_myHouseGroup);
    _myHouseGroup->SwitchHomeView();
}

// The garden, with a signboard for each house still locked.
void GameController::ShowHomeScenery() {
    ShowScenery(Environment::Mode::Home);
    RefreshSignboards();
}

void GameController::RefreshSignboards() {
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    if (_environment)
        _environment->SetSignboard(!houses.IsUnlockHouse(2), !houses.IsUnlockHouse(3), !houses.IsUnlockHouse(4),
                                   !houses.IsUnlockHouse(5));
}

// What the player chose this frame; a signboard tap only tells that its house is locked.
GameController::State GameController::HomeChoice(const UI::UIHome& home) {
    if (std::exchange(_bSignboardClick, false)) {
        if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
            toast->Show(VerdiloxTeamQuil::LocalizationManager::Instance().Get("SIGNBOARD_TOAST"),
                        UI::UIGlobalToast::Position::Header, SignboardToastSeconds);
        return State::None;
    }
    if (_colorModeUpgradeId != -1)
        return State::ColorMode;
    switch (home.Result()) {
    case UI::UIHome::ResultType::None:
        return State::None;
    case UI::UIHome::ResultType::Play:
        return RemoteConfig::Int(Key::timelimit) == 1 && LivesUtils::IsEmpty() ? State::LifeRefill : State::LoadLevel;
    case UI::UIHome::ResultType::Upgrade:
        return State::Upgrade;
    case UI::UIHome::ResultType::DailyChallenge:
        return State::DailyChallenge;
    case UI::UIHome::ResultType::Setting:
        return State::HomeSetting;
    case UI::UIHome::ResultType::StepReward:
        return State::StepReward;
    case UI::UIHome::ResultType::Lives:
        return State::LifeRefill;
    }
    return State::None;
}

// At home the pointer edits props and taps signboards; rooms are not dragged.
void GameController::SetHomeInput(bool enabled) {
    if (!_inputController)
        return;
    _inputController->EnableEditProp = enabled;
    _inputController->EnableSignboard = enabled;
    if (enabled)
        _inputController->EnableMoveBlock = false;
}

} // namespace Game
