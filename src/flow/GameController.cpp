/*
 * Drives the whole game as a state machine. Start applies the saved settings, subscribes to input,
 * ads and deep links, and then launches MainLoop, which runs the flow of one state at a time. Each
 * flow is a member coroutine that returns the next state; Transition checks it, and None or a
 * cancelled token ends the loop. Flows take only the token, so what one leaves for another travels
 * in the controller's fields. Event handlers write such fields too instead of changing the state
 * themselves.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "kit/BuildFlags.h"
#include "kit/PlayerPrefsWrapper.h"
#include "kit/VibrationManager.h"
#include "services/ads/AdManager.h"
#include "services/deeplink/DeepLinkController.h"
#include "services/economy/LocalDate.h"
#include "services/sound/SoundEffectManager.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

// Indexed by the value of State, so the order has to match the enum. A state put in the middle
// without its name here would shift the names after it.
constexpr std::array<std::string_view, 34> StateNames = {
    "None",
    "LoadLevel",
    "LoadDailyChallenge",
    "Tutorial",
    "Game",
    "LoadNextStage",
    "Result",
    "LoadHome",
    "TransitToHome",
    "Home",
    "TransitToFloorPlan",
    "FloorPlan",
    "DailyChallenge",
    "Upgrade",
    "ColorMode",
    "NotEnoughCoin",
    "AddRoom",
    "Hint",
    "Setting",
    "HomeSetting",
    "UnlockHouseAnimation",
    "Storage",
    "HintTutorial",
    "PaintTutorial",
    "TimeBoosterTutorial",
    "StepReward",
    "TimeUp",
    "TimeBooster",
    "TimeBoosterShop",
    "HintBoosterShop",
    "LifeRefill",
    "BombExploded",
    "Paint",
    "PaintBoosterShop",
};

// The stored install hour "yyyyMMddHH", read strictly: ten digits of a real hour.
std::optional<Engine::Ticks> ParseInstallHour(const std::string& text) {
    // The length is checked first, so the fixed offsets below stay inside the text.
    if (text.size() != 10)
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* begin = text.data() + at;
        const auto [end, error] = std::from_chars(begin, begin + length, value);
        // Parsing stops at the first character that is no digit, so "1a" is caught by comparing
        // the end. A minus sign would be accepted, and "-5" would fill two places, hence the test
        // of the first character.
        if (error != std::errc() || end != begin + length || *begin == '-' || *begin == '+')
            return std::nullopt;
        return value;
    };
    const auto year = number(0, 4), month = number(4, 2), day = number(6, 2), hour = number(8, 2);
    // The order matters: each part is known to exist before it is read, and the month is known to
    // be 1 to 12 before its days are counted. Hour 24, day 0 and 29 February outside a leap year
    // are refused.
    if (!year || !month || !day || !hour || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > LocalDate::DaysInMonth(*year, *month) || *hour > 23)
        return std::nullopt;
    return LocalDate::FromDate(*year, *month, *day, *hour);
}

} // namespace

std::string_view GameController::StateName(State state) {
    const auto index = static_cast<std::size_t>(state);
    // A value beyond the table, such as a state added to the enum alone, gets a placeholder
    // instead of a read past the end.
    return index < StateNames.size() ? StateNames[index] : "(unknown)";
}

// The main loop comes last because its task can start running at once, and the flows rely on the
// input, the settings and the subscriptions made before it.
void GameController::Start() {
    _installTime = GetInstallTimeAsDateTime();
    InitializeHaptic();
    InitializeSound();
    InitializeMusic();
    SubscribeInput();
    SubscribeHeaders();
    SubscribeAudioAds();
    // The mutes are already set, so a player who turned the music off does not hear its first
    // notes.
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->PlayBgm("music");
    SubscribeDeepLinks();
    // Nobody awaits the loop. It ends through the destroy token or through a flow that returns
    // None.
    MainLoop(this, _firstState, DestroyToken()).Forget();
}

Engine::Task<> GameController::MainLoop(GameController* self, State first, Token ct) {
    self->_running = true;
    self->_preState = State::None;
    State state = first;
    self->_state = first;
    try {
        // A loop begun past the home still needs the list the home load reads.
        if (first != State::LoadHome)
            co_await self->LoadLevelListAsync(ct);
        while (true) {
            self->_state = state;
            if (ct.IsCancellationRequested())
                break;
            // A development build tells each state, so that scripts driving the window can follow the game.
            if (VerdiloxTeamQuil::BuildFlags::IsDevelopment())
                Engine::Log::Info(fmt::format("GameController: state {}", StateName(state)));
            const std::optional<State> next = Transition(state, co_await self->ExecState(state, ct));
            if (!next)
                break;
            // Stored before the top of the loop overwrites _state: going from Home to Upgrade, the
            // Upgrade flow sees Home as the previous state.
            self->_preState = self->_state;
            state = *next;
        }
    } catch (...) {
        // The controller may be gone with its scene; only a live one records that the loop stopped.
        if (!ct.IsCancellationRequested())
            self->_running = false;
        throw;
    }
    if (!ct.IsCancellationRequested())
        self->_running = false;
}

// A flow may not name its own state again. One that has to repeat loops inside itself, as
// UpgradeAsync does with its list; returning Upgrade from there would throw and stop the main
// loop.
std::optional<GameController::State> GameController::Transition(State current, State next) {
    // Tested before the comparison below, so None after None is a normal end and not an error.
    if (next == State::None)
        return std::nullopt;
    if (next == current)
        throw std::logic_error("State is not changed");
    return next;
}

// Each state's flow.
GameController::Flow GameController::FlowOf(State state) {
    // There is no default case. A new state needs its case here as well as its name in the table,
    // or entering it ends in the exception below.
    switch (state) {
    case State::LoadLevel:
        return &GameController::LoadLevelAsync;
    case State::LoadDailyChallenge:
        return &GameController::LoadDailyChallengeAsync;
    case State::Tutorial:
        return &GameController::TutorialAsync;
    case State::Game:
        return &GameController::GameAsync;
    case State::LoadNextStage:
        return &GameController::LoadNextStageAsync;
    case State::Result:
        return &GameController::ResultAsync;
    case State::LoadHome:
        return &GameController::LoadHomeAsync;
    case State::TransitToHome:
        return &GameController::TransitToHomeAsync;
    case State::Home:
        return &GameController::HomeAsync;
    case State::TransitToFloorPlan:
        return &GameController::TransitToFloorPlanAsync;
    case State::FloorPlan:
        return &GameController::FloorPlanAsync;
    case State::AddRoom:
        return &GameController::AddRoomAsync;
    case State::NotEnoughCoin:
        return &GameController::NotEnoughCoinAsync;
    case State::LifeRefill:
        return &GameController::LifeRefillAsync;
    case State::Setting:
        return &GameController::SettingAsync;
    case State::HomeSetting:
        return &GameController::HomeSettingAsync;
    case State::TimeUp:
        return &GameController::TimeUpAsync;
    case State::BombExploded:
        return &GameController::BombExplodedAsync;
    case State::StepReward:
        return &GameController::StepRewardAsync;
    case State::DailyChallenge:
        return &GameController::DailyChallengeAsync;
    case State::Hint:
        return &GameController::HintAsync;
    case State::Paint:
        return &GameController::PaintAsync;
    case State::TimeBooster:
        return &GameController::TimeBoosterAsync;
    case State::HintBoosterShop:
        return &GameController::HintBoosterShopAsync;
    case State::PaintBoosterShop:
        return &GameController::PaintBoosterShopAsync;
    case State::TimeBoosterShop:
        return &GameController::TimeBoosterShopAsync;
    case State::HintTutorial:
        return &GameController::HintTutorialAsync;
    case State::PaintTutorial:
        return &GameController::PaintTutorialAsync;
    case State::TimeBoosterTutorial:
        return &GameController::TimeBoosterTutorialAsync;
    case State::ColorMode:
        return &GameController::ColorModeAsync;
    case State::Storage:
        return &GameController::StorageAsync;
    case State::Upgrade:
        return &GameController::UpgradeAsync;
    case State::UnlockHouseAnimation:
        return &GameController::UnlockHouseAnimationAsync;
    case State::None:
        break;
    }
    throw std::out_of_range("state");
}

Engine::Task<GameController::State> GameController::ExecState(State state, Token ct) {
    // None has no flow, and FlowOf would throw for it. Returned as it is, it makes Transition end
    // the loop quietly.
    if (state == State::None)
        co_return State::None;
    co_return co_await (this->*FlowOf(state))(ct);
}

GameController::State GameController::GetStateForRetry() const {
    // With no level loaded yet, the choice falls on the ordinary level.
    return _levelInfo && _levelInfo->GameMode == GameMode::DailyChallenge ? State::LoadDailyChallenge
                                                                          : State::LoadLevel;
}

Engine::Ticks GameController::GetInstallTimeAsDateTime() {
    const std::string text = PlayerPrefsWrapper::GetInstallTime();
    // A development build without a stored hour counts as installed now. Any other build with an
    // empty text goes on to the parser, which refuses it.
    if (text.empty() && VerdiloxTeamQuil::BuildFlags::IsDevelopment())
        return Engine::Clock::Current().UtcNow();
    if (const std::optional<Engine::Ticks> hour = ParseInstallHour(text))
        return *hour;
    Engine::Log::Warning("Invalid install date format: " + text + ". Returning DateTime.MinValue.");
    // Zero is the earliest time there is, so an unreadable hour makes the install look very old
    // instead of new.
    return 0;
}

void GameController::InitializeHaptic() {
    VerdiloxTeamQuil::VibrationManager::SetHapticsActive(SaveData::SettingDataSaver::Instance().Data().Haptics);
}

void GameController::InitializeSound() {
    // The save stores whether sound is on while the manager takes a mute, hence the negation; the
    // music below is handled the same way.
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->SetOneShotMute(!SaveData::SettingDataSaver::Instance().Data().Sound);
}

void GameController::InitializeMusic() {
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->SetMusicMute(!SaveData::SettingDataSaver::Instance().Data().Music);
}

void GameController::SubscribeInput() {
    // Kept for the three helpers below, which do nothing when the scene has no input controller.
    _inputController = GetComponent<InputController>();
    if (!_inputController)
        return;
    _inputController->OnLongPressUpgradedProp.Subscribe(*this,
                                                        [this](IUpgradedProp& prop) { OnLongPressUpgradedProp(prop); });
    _inputController->OnPressSignboard.Subscribe(*this, [this] { OnPressSignboard(); });
}

// Only notes which upgrade was pressed. The state changes when the running flow returns, so a
// handler cannot switch it from outside.
void GameController::OnLongPressUpgradedProp(IUpgradedProp& prop) { _colorModeUpgradeId = prop.UpgradeId(); }

void GameController::OnPressSignboard() { _bSignboardClick = true; }

void GameController::SetMoveBlock(bool enabled) {
    if (_inputController)
        _inputController->EnableMoveBlock = enabled;
}

void GameController::CancelDrag() {
    if (_inputController)
        _inputController->CancelMoveBlock();
}

void GameController::DriveStage(Game::Stage& stage) {
    if (_inputController)
        _inputController->Setup(stage);
}

// The two handlers mirror each other: what the start of an audio ad mutes and hides, its end
// brings back. Both look up the sound manager when the event comes, so one that is missing at that
// moment is skipped.
void GameController::SubscribeAudioAds() {
    AdManager& ads = AdManager::Instance();
    ads.OnAudioAdStarted.Subscribe(*this, [] {
        if (SoundEffectManager* sound = SoundEffectManager::Instance())
            sound->SetMuteForAds(true);
        AdManager::Instance().HideBanner();
    });
    ads.OnAudioAdFinished.Subscribe(*this, [] {
        if (SoundEffectManager* sound = SoundEffectManager::Instance())
            sound->SetMuteForAds(false);
        AdManager::Instance().ShowBanner();
    });
}

void GameController::SubscribeDeepLinks() {
    DeepLinkController& links = DeepLinkController::Instance();
    links.OnDeepLinkActivated.Subscribe(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    // A link that opened the game arrived before the subscription above and would raise no event
    // here, so it is picked up by hand.
    if (links.UsingDeepLink())
        OnDeepLinkActivated(links.DeeplinkURL());
}

} // namespace Game
