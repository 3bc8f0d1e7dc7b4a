#pragma once
// GameController: the one controller of the game scene. When the scene starts it applies the player's settings,
// joins the header buttons, the audio ads and the deep links, starts the music and runs MainLoop: each pass runs
// the flow of the current state, which returns the next one. A flow never returns its own state ("State is not
// changed"); None, the controller's destruction or an error ends the loop, and an error is logged as the loop's.
// The flows are members, one source file per concern (GameController.Load.cpp, GameController.Game.cpp, ...).
// Misuse: changing _state outside MainLoop; a flow that waits without the loop's token (it would outlive the
// scene).
#include "board/Environment.h"
#include "board/GameLayout.h"
#include "board/Grid.h"
#include "board/IUpgradedProp.h"
#include "board/Stage.h"
#include "control/InputController.h"
#include "data/grid/Coordinate.h"
#include "data/master/HouseMasterJson.h"
#include "data/master/LevelListMasterJson.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/scene/Component.h"
#include "flow/LevelInfo.h"
#include "flow/UnlockPositions.h"
#include "flow/floorplan/EditBlockGroup.h"
#include "home/HomeLayout.h"
#include "home/MyHouseGroup.h"
#include "home/rooms/UpgradedProp.h"
#include "ui/booster/UIBoosterShop.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/house/UITodoList.h"
#include "ui/hub/UIHome.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

class MyHouse;
class UpgradedProp;

class GameController final : public Engine::Component {
public:
    enum class State : std::int32_t {
        None = 0,
        LoadLevel = 1,
        LoadDailyChallenge = 2,
        Tutorial = 3,
        Game = 4,
        LoadNextStage = 5,
        Result = 6,
        LoadHome = 7,
        TransitToHome = 8,
        Home = 9,
        TransitToFloorPlan = 10,
        FloorPlan = 11,
        DailyChallenge = 12,
        Upgrade = 13,
        ColorMode = 14,
        NotEnoughCoin = 15,
        AddRoom = 16,
        Hint = 17,
        Setting = 18,
        HomeSetting = 19,
        UnlockHouseAnimation = 20,
        Storage = 21,
        HintTutorial = 22,
        PaintTutorial = 23,
        TimeBoosterTutorial = 24,
        StepReward = 25,
        TimeUp = 26,
        TimeBooster = 27,
        TimeBoosterShop = 28,
        HintBoosterShop = 29,
        LifeRefill = 30,
        BombExploded = 31,
        Paint = 32,
        PaintBoosterShop = 33,
    };
    static std::string_view StateName(State state);
    // The state the loop runs after `current` when its flow returned `next`: none when `next` is None, which ends
    // the loop. Throws std::logic_error "State is not changed" when a flow returned the state it ran in.
    static std::optional<State> Transition(State current, State next);

    // Seconds of the camera's way back to the home view.
    static constexpr float HomeCameraDuration = 0.7f;

    // Scene wiring: the tray and grid layout of the board, and the scenery around it.
    void SetGameLayout(Game::GameLayout& layout) { _gameLayout = &layout; }
    void SetEnvironment(Game::Environment& environment) { _environment = &environment; }
    void SetHomeLayout(Game::HomeLayout& layout) { _homeLayout = &layout; }
    // The houses, once the first home load has built them.
    Game::MyHouseGroup* MyHouseGroup() const { return _myHouseGroup.Get(); }
    // The state the loop begins in; LoadHome unless a tool starts the game elsewhere (the level list is then
    // loaded first, as the home load would).
    void SetFirstState(State state) { _firstState = state; }

    // What the flows are doing, for the test player and the debug panel to read.
    State CurrentState() const { return _state; }
    State PreviousState() const { return _preState; }
    bool IsRunning() const { return _running; }
    const std::optional<Game::LevelInfo>& LevelInfo() const { return _levelInfo; }
    Game::Stage* Stage() const { return _stage.Get(); }
    int CurrentStageIndex() const { return _currStageIndex; }
    // The current stage's limit in seconds, raised by continues and time boosters; none for an untimed level.
    std::optional<float> TimeLimit() const { return _timeLimit; }

    // LoadDailyChallenge after a daily-challenge level, else LoadLevel.
    State GetStateForRetry() const;
    // The start bonus of a web-to-app link: a start level of 1 to 10 before the first level is cleared.
    void OnDeepLinkActivated(const std::string& url);
    // The stored install hour (UTC); the smallest instant, 0, when it cannot be read.
    static Engine::Ticks GetInstallTimeAsDateTime();
    // The level the player plays next, from the loaded lists; runs at once.
    Engine::Task<Game::LevelInfo> CreateLevelInfoAsync(GameMode mode);
    int GetElapseHourSinceInstall() const;

    // Where boosters unlock and their tutorials run, under the remote configuration of the moment.
    static UnlockPositions::Position GetUnlockHintLevel();
    static UnlockPositions::Position GetUnlockPaintLevel();
    static UnlockPositions::Position GetUnlockTimeBoosterLevel();
    // For the player's level and the stage being played.
    bool IsPaintUnlocked() const;
    bool IsTimeBoosterUnlocked() const;
    static bool IsHintTutorial(const Game::LevelInfo& levelInfo, int stageIndex);
    static bool IsPaintTutorial(const Game::LevelInfo& levelInfo, int stageIndex);
    static bool IsTimeBoosterTutorial(const Game::LevelInfo& levelInfo, int stageIndex);

protected:
    void Start() override;

private:
    using Token = Engine::CancellationToken;

    using Flow = Engine::Task<State> (GameController::*)(Token);
    // Throws std::out_of_range "state" for None and for a value outside the enumeration.
    static Flow FlowOf(State state);

    static Engine::Task<> MainLoop(GameController* self, State first, Token ct);
    Engine::Task<State> ExecState(State state, Token ct);

    void InitializeHaptic();
    void InitializeSound();
    void InitializeMusic();
    void SubscribeInput();
    void SubscribeHeaders();
    void SubscribeAudioAds();
    void SubscribeDeepLinks();
    void OnLongPressUpgradedProp(IUpgradedProp& prop);
    void OnPressSignboard();
    // Block moves on the stage, while there is pointer input to make them.
    void SetMoveBlock(bool enabled);
    // A drag or a pressed turn in progress ends before a booster or a dialog changes the stage.
    void CancelDrag();
    // The pointer input drives this stage from now on.
    void DriveStage(Game::Stage& stage);

    // GameController.Level.cpp
    Engine::Task<> LoadLevelListAsync(Token ct);

    // GameController.Load.cpp
    Engine::Task<State> LoadLevelAsync(Token ct);
    Engine::Task<State> LoadDailyChallengeAsync(Token ct);
    Engine::Task<State> LoadAsync(Token ct);
    Engine::Task<State> LoadNextStageAsync(Token ct);
    bool ShouldShowAudioAds() const;
    bool IsLastStageOfHardPattern() const;
    static void PlayHardOverlay();
    const std::string& StageName(int stageIndex) const;
    Game::Stage& BuildStage(const std::string& stageName);
    void DestroyStage();
    static float CameraWidth();
    static void ShowGameView();
    void ShowScenery(Environment::Mode mode);
    static void MoveStageX(Game::Stage& stage, float x);
    Engine::Task<> SlideStagesAsync(Engine::Ref<Game::Stage> oldStage, Engine::Ref<Game::Stage> newStage,
                                    float cameraWidth, Token ct);

    // GameController.Home.cpp
    Engine::Task<State> LoadHomeAsync(Token ct);
    Engine::Task<State> TransitToHomeAsync(Token ct);
    void ShowHomeScenery();
    Engine::Task<State> HomeAsync(Token ct);
    bool HasHomeNews() const;
    void ShowHomeScreen(UI::UIHome& home, bool bHard);
    State HomeChoice(const UI::UIHome& home);
    void SetHomeInput(bool enabled);
    Engine::Task<> LoadHouseMastersAsync(Token ct);
    Engine::Task<> BuildHousesAsync(Token ct);
    void ShowHouses();

    // GameController.ColorMode.cpp: the colour-pattern chooser of a bought prop and the storage dialog.
    Engine::Task<State> ColorModeAsync(Token ct);
    Engine::Task<> FocusOnRoomAsync(glm::vec3 center, Token ct);
    Engine::Task<> ColorSelectLoopAsync(Engine::Ref<MyHouseBlock> targetBlock, int upgradeId, Token ct);
    Engine::Task<> ReturnToHomeFramingAsync(Token ct);
    // Prop editing on for the prop of this upgrade, or off.
    void SetEditProp(std::optional<int> upgradeId);
    Engine::Task<State> StorageAsync(Token ct);
    State TakeOutOfStorage(int upgradeId);
    int HouseInView() const;
    // GameController.Upgrade.cpp: the house to-do list, buying props, opening houses, the notification reward.
public:
    // Whether notifications may be posted now; the to-do list asks it to offer the reward.
    static bool CheckTodoAllowNotificationFunc();
    // The burst over a prop just bought, and the pause after it.
    Engine::Task<> PlayUpgradeAsync(Engine::Ref<UpgradedProp> upgradedProp, Token ct);
    // Every listed cell of the grid plays its unlock at once; ends when all have.
    Engine::Task<> PlayPropertyUnlockAsync(Engine::Ref<Game::Grid> grid, std::vector<Coordinate> unlockList, Token ct);

private:
    Engine::Task<State> UpgradeAsync(Token ct);
    Engine::Task<State> UnlockHouseAnimationAsync(Token ct);
    void ShowTodoList(UI::UITodoList& list);
    Engine::Task<State> HandleTodoResultAsync(const UI::UITodoList& list, Token ct);
    MyHouse* ClosestHouse() const;
    State BuyUpgrade(int upgradeId, int blockId);
    State UnlockNextHouse();
    static Engine::Task<> AskNotificationPermissionAsync(Token ct);
    static void ReceiveNotificationReward(int coin, const std::string& reason);
    void RefreshSignboards();
    // GameController.HomeTutorial.cpp
    static int GetUpgradeTutorialLevel();
    void ShowHomeTutorial(UI::UIHome& home);
    static void HideHomeTutorial();
    // GameController.FloorPlan.cpp: the floor plan, the room shop and the offer to earn coins after a purchase
    // failed. One edit group per house, made on the first visit and kept.
    EditBlockGroup& GetOrCreateEditGroup(MyHouse& targetHouse);
    EditBlockGroup* FindEditGroup(const MyHouse& house) const;
    float GridAreaX(int houseNum) const;
    Engine::Task<State> TransitToFloorPlanAsync(Token ct);
    Engine::Task<> MoveCameraToEditAsync(int houseNum, Token ct);
    Engine::Task<State> FloorPlanAsync(Token ct);
    State LeaveFloorPlanFor(State next, MyHouse& house);
    void EditHouse(MyHouse& house, EditBlockGroup& group);
    void StopEditing(EditBlockGroup* group);
    void ShowPlaceBlockTutorial(MyHouse& house);
    void ShowFloorPlanScreens(int houseNum);
    Engine::Task<bool> BuyPropertyAsync(int propertyId, Token ct);
    static void SaveHouse(MyHouse& house);
    Engine::Task<std::pair<Engine::Ref<MyHouse>, Engine::Ref<EditBlockGroup>>> MoveOtherFloorPlanAsync(int toHouseNum,
                                                                                                       Token ct);
    Engine::Task<State> AddRoomAsync(Token ct);
    Engine::Task<State> NotEnoughCoinAsync(Token ct);

    // GameController.HubRewards.cpp: the hub's rewards. The daily bonus runs inside the home state; the step
    // reward and the daily challenge are states of their own.
    Engine::Task<> DailyBonusAsync(Token ct);
    Engine::Task<State> StepRewardAsync(Token ct);
    Engine::Task<State> DailyChallengeAsync(Token ct);
    Engine::Task<> PayDailyChallengeChestAsync(int oldProgress, int newProgress, Token ct);

    // GameController.Result.cpp
    Engine::Task<State> ResultAsync(Token ct);
    void ProceedLevel(const Game::LevelInfo& levelInfo);
    void ShowFinishedPlan(glm::vec2 band);
    Engine::Task<> ShowReviewAsync(Token ct);

    // GameController.Tutorial.cpp
    Engine::Task<State> TutorialAsync(Token ct);

    // GameController.Notices.cpp
    void StartStageNotices(Game::Stage& stage, const Token& ct);
    static Engine::Task<> ShowFakeMessageAsync(Token ct);
    static Engine::Task<> ShowBombMessageAsync(int level, int stageIndex, Token ct);
    static Engine::Task<> ShowRotationAxisFingerAsync(int level, int stageIndex, Engine::Ref<Game::Stage> stage,
                                                      Token ct);

    // GameController.Header.cpp
    void ShowHeader();
    void SetupHeaderForStage();
    void HideHeaders();
    // Runs f on the header the level is played under, when the scene has it.
    template <typename F>
    void WithHeader(F&& f) const {
        if (_headerVariant == HeaderVariant::Plain) {
            if (UI::UIHeader* header = UI::UIHeader::Instance())
                f(*header);
        } else if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance()) {
            f(*header);
        }
    }

    // GameController.Shop.cpp: both wait until their dialog closes; purchases are granted by the purchase service.
    Engine::Task<> ShopAsync(Token ct);
    Engine::Task<> ShowNoAdsDialogAsync(Token ct);

    // GameController.Lives.cpp
    Engine::Task<State> LifeRefillAsync(Token ct);

    // GameController.Game.cpp
    Engine::Task<State> GameAsync(Token ct);
    void OnStageFirstMoveStarted();

    // GameController.Failure.cpp and GameController.Setting.cpp: the clock ran out, a bomb went off, the pause
    // dialog in a level and at home.
    Engine::Task<State> TimeUpAsync(Token ct);
    Engine::Task<State> GiveUpAfterTimeUpAsync(Token ct);
    Engine::Task<State> BombExplodedAsync(Token ct);
    Engine::Task<State> SettingAsync(Token ct);
    Engine::Task<State> HomeSettingAsync(Token ct);
    Engine::Task<bool> ConfirmLifeAsync(UI::UILifeConsume::Type type, Token ct);
    // The level again from its first stage, logged as a retry.
    State Retry();
    void StopPlay();
    // More time on the stage's clock, shown at once.
    void AddTime(float seconds);
    void RefreshBoosterBadges();
    // GameController.Hint.cpp, GameController.Booster.cpp, GameController.BoosterTutorial.cpp: the three boosters,
    // their shops and their tutorials.
    enum class HintPayment { Held, HeldOrAd, Ad };
    static HintPayment ChooseHintPayment();
    Engine::Task<State> HintAsync(Token ct);
    Engine::Task<> UseHintAsync(bool bTutorial, Token ct);
    Block* SelectHintTargetBlock(bool bTutorial) const;
    Engine::Task<> HandleHintForRotatableBlockAsync(Engine::Ref<Block> block, Token ct);
    Engine::Task<> HandleHintForNormalBlockAsync(Engine::Ref<Block> block, Token ct);
    void MakeWay(Block& block, Block& target);
    void TurnAside(Block& block, const Block& target);
    void SetupHintUI();
    Engine::Task<State> PaintAsync(Token ct);
    Engine::Task<> UsePaintAsync(Token ct);
    Engine::Task<State> TimeBoosterAsync(Token ct);
    Engine::Task<> UseTimeBoosterAsync(Token ct);
    Engine::Task<State> BoosterShopAsync(UI::UIBoosterShop::IconType kind, Token ct);
    Engine::Task<State> HintBoosterShopAsync(Token ct);
    Engine::Task<State> PaintBoosterShopAsync(Token ct);
    Engine::Task<State> TimeBoosterShopAsync(Token ct);
    void RedrawHintBadge();
    void RedrawPaintBadge();
    void RedrawTimeBoosterBadge();
    Engine::Task<State> HintTutorialAsync(Token ct);
    Engine::Task<State> PaintTutorialAsync(Token ct);
    Engine::Task<State> TimeBoosterTutorialAsync(Token ct);
    // The booster tutorial of the stage at stageIndex, else Game.
    State BoosterTutorialOr(int stageIndex) const;

    // A master the home loads before anything reads it; reading it earlier is a fault of the flow, so it throws.
    template <typename T>
    static const T& Loaded(const std::optional<T>& master) {
        if (!master)
            throw std::logic_error("a master was read before it was loaded");
        return *master;
    }
    // The level being played; asking for it outside a level is a fault of the flow, so it throws.
    const Game::LevelInfo& PlayingLevel() const {
        if (!_levelInfo)
            throw std::logic_error("no level is being played");
        return *_levelInfo;
    }
    const Master::LevelListMasterJson::LevelMasterJson& Row() const { return PlayingLevel().LevelMasterJson; }
    int StageCount() const { return static_cast<int>(Row().Stages.size()); }
    // Which in-level header a level is played under, chosen from the remote configuration as it loads.
    enum class HeaderVariant { Plain, Paint, TimeLimit };
    static HeaderVariant ChooseHeaderVariant();
    static bool TimeLimitSwitch();
    void SetTimeLimit(int stageIndex);

    Engine::Ref<Game::GameLayout> _gameLayout;
    Engine::Ref<Game::Environment> _environment;
    Engine::Ref<Game::HomeLayout> _homeLayout;
    Engine::Ref<Game::MyHouseGroup> _myHouseGroup;
    std::optional<Master::UpgradeMasterJson> _upgradeMasterJson;
    std::optional<Master::MyHouseBlockMasterJson> _myHouseBlockMasterJson;
    std::optional<Master::PropertyMasterJson> _propertyMasterJson;
    bool _bHintClick = false;
    bool _bHomeTutorialShown = false;
    bool _bOpenDailyChallenge = false;
    bool _bPaintClick = false;
    bool _bSettingClick = false;
    bool _bSignboardClick = false;
    bool _bStageTimer = false;
    bool _bTimeBoosterClick = false;
    int _colorModeUpgradeId = -1;
    int _currStageIndex = 0;
    int _dailyChallengeLevel = 1;
    Engine::Ref<InputController> _inputController;
    std::optional<Master::LevelListMasterJson> _dailyChallengeLevelListMasterJson;
    bool _hasJustUnlockedHouse = false;
    Engine::Ticks _installTime = 0;
    int _justUpgradedId = -1;
    std::optional<Game::LevelInfo> _levelInfo;
    std::optional<Master::LevelListMasterJson> _levelListMasterJson;
    float _levelTime = 0;
    bool _pendingTransitAddRoom = false;
    // The floor plan's house, its room shop's house and the edit groups made so far (GameController.FloorPlan.cpp).
    Engine::Ref<MyHouse> _floorPlanTargetHouse;
    int _addRoomHouseNum = 1;
    std::vector<Engine::Ref<EditBlockGroup>> _editBlockGroupList;
    State _preState = State::None;
    Engine::Ref<Game::Stage> _stage;
    float _stageTime = 0;
    State _state = State::None;
    // Set only for a level loaded under the time-limit header; no other level has a limit to run out.
    std::optional<float> _timeLimit;
    int _totalBlockCountInLevel = 0;

    HeaderVariant _headerVariant = HeaderVariant::Plain;
    State _firstState = State::LoadHome;
    bool _running = false;
};

} // namespace Game
