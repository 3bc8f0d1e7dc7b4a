/*
 * Runs the home's to-do list and the purchases made from it. UpgradeAsync shows the list and
 * handles one press after another until HandleTodoResultAsync names a state to go to; None keeps
 * the list open. A purchase makes its checks first, then records what was bought, takes the coins
 * and leaves ids or flags in the controller's fields, since a flow receives nothing but the token.
 * ShowTodoList uses up two of those marks, so a new upgrade or house is pointed out on one
 * showing. The opening of a house plays as a state of its own and leads back to the list.
 */
#include "flow/GameController.h"

#include "control/CameraSystem.h"
#include "data/Global.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/Templates.h"
#include "flow/ScreenWait.h"
#include "flow/TodoListData.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "home/content/HomeDecor.h"
#include "home/rooms/UpgradedProp.h"
#include "kit/Extensions/TweenExtensions.h"
#include "kit/TeamQuilNativeAndroid.h"
#include "kit/integration/RemoteConfig.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"
#include "services/notification/LocalNotificationManager.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UITodoList.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UIGlobalToast.h"

#include <algorithm>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;
namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;
using TodoResult = UI::UITodoList::ResultType;

constexpr float PutRoomToastSeconds = 2.5f;
// Android asks for the notification permission at run time from API level 33 on, so up to 32 there
// is no system prompt to show.
constexpr int NotificationApiLevel = 32;
constexpr float UnlockFocusOffsetX = 1.1f;
constexpr double UnlockFocusPause = 0.5;
constexpr double EffectPause = 1.0;
constexpr float HouseEffectScale = 3;
constexpr float PropEffectMaxScale = 1.3f;

int PlayerLevel() { return SaveData::PlayerDataSaver::Instance().Data().Level; }

// Updates the header's display only; the saved balance is written by the caller, and a missing
// header changes nothing about it.
void ShowCoin(int coin) {
    if (UI::UICoin* header = UI::UICoin::Instance())
        header->PlaySetCoin(coin);
}

void PlaceUpgradeEffect(glm::vec3 position, float scale) {
    Engine::Ref<Engine::GameObject> effect = Engine::Templates::Instantiate(HouseContent::UpgradeEffectAddress);
    if (!effect)
        return;
    effect->Transform().SetPosition(position);
    effect->Transform().SetLocalScale(glm::vec3(scale));
}

} // namespace

bool GameController::CheckTodoAllowNotificationFunc() { return LocalNotificationManager::GetPermissionAllowed(); }

// The to-do list: the player buys, opens the next house or heads for the floor plan, the add-room dialog or the
// storage; a press that leads nowhere else leaves the list open for the next one.
Engine::Task<GameController::State> GameController::UpgradeAsync(Token ct) {
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    UI::UIHomeTutorial* tutorial = UI::UIHomeTutorial::Instance();
    // This pointer is used before the first wait only. After the loop the tutorial is looked up
    // again, since it may have gone in the meantime.
    if (tutorial && houses.IsFirstUpgrade())
        tutorial->ShowUpgradeList();
    const Engine::Ref<UI::UITodoList> list = UI::UITodoList::Instance();
    ShowTodoList(*list);

    State next = State::None;
    while (next == State::None && !ct.IsCancellationRequested()) {
        // The old answer is cleared before each wait, so a press already handled is not taken for
        // a new one.
        list->ClearResult();
        co_await ScreenWait::Answer(list, ct);
        // None sends the loop round again with the list still shown. It leaves this method only
        // when the token is cancelled, and the main loop then takes it as its end.
        next = co_await HandleTodoResultAsync(*list, ct);
    }
    if (UI::UIHomeTutorial* shown = UI::UIHomeTutorial::Instance())
        shown->Hide();
    list->Hide();
    co_return next;
}

void GameController::ShowTodoList(UI::UITodoList& list) {
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    const int level = PlayerLevel();
    const TodoListData::Masters masters{Loaded(_myHouseBlockMasterJson), Loaded(_propertyMasterJson)};
    std::vector<UI::TodoUpgradeData> entries = TodoListData::GetUIUpgradeDataList(masters);
    std::optional<UI::TodoUpgradeData> just = TodoListData::GetUIUpgradeData(_justUpgradedId);
    // Reset once read, so the row just bought is marked on this showing and not on the next. The
    // flag for a new house is used up the same way by the exchange below.
    _justUpgradedId = -1;
    list.Show(entries, just,
              {.bFloorPlanInteractable = level > 2 || RemoteConfig::Int(Key::storage) == 0,
               .bFloorPlanBadge = houses.CanAddAnyRooms() || houses.CanUnlockAnyProperties(),
               .bStorageInteractable = level > 2,
               .bAllowNotification = !SaveData::TodoRewardDataSaver::Instance().Data().ReceivedAllowNotification &&
                                     level >= Global::AllowNotificationUnlockLevel,
               .checkAllowNotificationFunc = [] { return CheckTodoAllowNotificationFunc(); },
               .canUnlockHouse = houses.CanUnlockHouse(true),
               .bJustUnlockedHouse = std::exchange(_hasJustUnlockedHouse, false),
               .unlockHouseCount = houses.GetUnlockHouseCount()});
}

Engine::Task<GameController::State> GameController::HandleTodoResultAsync(const UI::UITodoList& list, Token ct) {
    switch (list.Result()) {
    case TodoResult::Close:
        co_return State::TransitToHome;
    case TodoResult::FloorPlan:
        // This button belongs to no row and so brings no house number; the house nearest the
        // middle of the screen is taken.
        _floorPlanTargetHouse = ClosestHouse();
        co_return State::TransitToFloorPlan;
    case TodoResult::AddRoom:
        // Adding a room and opening a property both lead to the floor plan of the row's house.
        // This flag is what tells them apart there.
        _pendingTransitAddRoom = true;
        _floorPlanTargetHouse = &_myHouseGroup->GetMyHouse(list.ResultHouseNum());
        co_return State::TransitToFloorPlan;
    case TodoResult::Property:
        _floorPlanTargetHouse = &_myHouseGroup->GetMyHouse(list.ResultHouseNum());
        co_return State::TransitToFloorPlan;
    case TodoResult::Upgrade:
        co_return BuyUpgrade(list.ResultUpgradeId(), list.ResultBlockId());
    case TodoResult::AllowNotification:
        co_await AskNotificationPermissionAsync(ct);
        co_return State::None;
    case TodoResult::AllowNotificationReceiveCoin:
        ReceiveNotificationReward(list.ReceiveCoin(), list.ReceiveCoinReason());
        co_return State::None;
    case TodoResult::UnlockHouse:
        co_return UnlockNextHouse();
    case TodoResult::Storage:
        co_return State::Storage;
    case TodoResult::None:
        break;
    }
    co_return State::None;
}

MyHouse* GameController::ClosestHouse() const {
    const CameraSystem* cameras = CameraSystem::Instance();
    // Without a camera there is no screen centre to measure from, so the first house stands in.
    // Houses are numbered from 1.
    if (!cameras)
        return &_myHouseGroup->GetMyHouse(1);
    return _myHouseGroup->GetClosestToScreenCenter(cameras->Camera(), MyHouseHelper::Instance().GetUnlockHouseCount());
}

// Bought with its first pattern; the chooser that follows lets the player pick another.
GameController::State GameController::BuyUpgrade(int upgradeId, int blockId) {
    MyHouseHelper& houses = MyHouseHelper::Instance();
    // The upgrade belongs to a room, so the room has to stand in a house before its upgrade can be
    // bought. The toast tells the player, and the list stays open.
    if (!_myHouseGroup->GetBlockFromId(blockId)) {
        if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
            toast->Show(VerdiloxTeamQuil::LocalizationManager::Instance().Get("PLZ_PUT_ROOM"),
                        UI::UIGlobalToast::Position::Header, PutRoomToastSeconds);
        return State::None;
    }
    const MyHouseHelper::ContentRow* content = houses.GetUpgradeContentMasterByUpgradeId(upgradeId);
    // An unknown id and an upgrade already owned both end here, so a repeated press does not
    // charge twice.
    if (!content || houses.IsUpgraded(upgradeId))
        return State::None;
    const int coins = CoinUtils::GetCoin();
    // A balance equal to the cost is enough: 50 coins buy an upgrade for 50 and leave 0. Nothing
    // has been changed up to this point, so the early returns need no undoing.
    if (coins < content->Cost)
        return State::NotEnoughCoin;
    houses.Upgrade(upgradeId, 1);
    CoinUtils::SaveCoin(coins - content->Cost, "upgrade");
    ShowCoin(coins - content->Cost);
    auto& analytics = SaveData::AnalyticsDataSaver::Instance();
    // Raised in the save first, so the event sends the total with this purchase included.
    const int count = ++analytics.Data().UpgradeCount;
    analytics.Save();
    Analytics::Upgrade(upgradeId);
    Analytics::UpgradeCount(count);
    // The two ids serve different readers: the first marks the row when the list is shown again,
    // the second names the upgrade for the color mode, as a long press on a prop does.
    _justUpgradedId = upgradeId;
    _colorModeUpgradeId = upgradeId;
    return State::ColorMode;
}

// The row offers the next house only while its rooms are done; the flow holds to the same rule, so a press that
// slips through during the row's tick cannot open a house early or take the coins for nothing.
GameController::State GameController::UnlockNextHouse() {
    MyHouseHelper& houses = MyHouseHelper::Instance();
    if (!houses.CanUnlockHouse(true))
        return State::None;
    const int coins = CoinUtils::GetCoin();
    if (coins < Global::UnlockHouseCoin)
        return State::NotEnoughCoin;
    houses.UnlockHouse();
    CoinUtils::SaveCoin(coins - Global::UnlockHouseCoin, "unlock_house");
    ShowCoin(coins - Global::UnlockHouseCoin);
    // Read after the unlock, so the number includes the new house.
    Analytics::UnlockHouse(houses.GetUnlockHouseCount());
    _hasJustUnlockedHouse = true;
    return State::UnlockHouseAnimation;
}

Engine::Task<> GameController::AskNotificationPermissionAsync(Token ct) {
    // Once the permission has been asked for, or where there is no prompt, the player is sent to
    // the settings instead. On API level 33 a first press shows the prompt and a later one opens
    // the settings.
    if (LocalNotificationManager::IsNotificationPermissionRequested() ||
        VerdiloxTeamQuil::TeamQuilNativeAndroid::ApiLevel() <= NotificationApiLevel) {
        LocalNotificationManager::OpenNotificationSettings();
        co_return;
    }
    // The answer is not read here. The list checks the permission itself through the function
    // handed to it in ShowTodoList.
    co_await LocalNotificationManager::RequestAuthorizationAsync();
}

// Paid once: the save remembers the claim, and the row is offered only until then.
void GameController::ReceiveNotificationReward(int coin, const std::string& reason) {
    auto& reward = SaveData::TodoRewardDataSaver::Instance();
    if (reward.Data().ReceivedAllowNotification)
        return;
    CoinUtils::SaveCoin(CoinUtils::GetCoin() + coin, reason);
    reward.Data().ReceivedAllowNotification = true;
    reward.Save();
    // Stands behind the early return, so this method schedules the reminder with the first claim
    // and not with later presses.
    LocalNotificationManager::ScheduleDailyReminder();
}

// The camera flies to the house just opened, its ground clears and a burst marks it; then the list again.
Engine::Task<GameController::State> GameController::UnlockHouseAnimationAsync(Token ct) {
    // Houses open in order, so the count is also the number of the newest: with three open it is
    // house 3, whose area in the layout has index 2.
    const int houseNum = MyHouseHelper::Instance().GetUnlockHouseCount();
    MyHouse& house = _myHouseGroup->GetMyHouse(houseNum);
    // Only the flight needs the camera and the layout. Without them the house still gets its burst
    // and its cleared ground.
    if (CameraSystem* cameras = CameraSystem::Instance(); cameras && _homeLayout) {
        const glm::vec3 target =
            _homeLayout->GetGridAreaCenterBottom(houseNum - 1) + glm::vec3(UnlockFocusOffsetX, 0, 0);
        cameras->SwitchVirtualCamera(CameraSystem::VcType::ColorModeFocus);
        co_await TweenExtensions::ToTask(cameras->MoveToUnlockHouseAnimation(target), ct);
        co_await Engine::Delay(UnlockFocusPause, ct);
        // The switch back belongs to the same block as the switch to the focus camera, so the home
        // view returns before the list does.
        cameras->SwitchVirtualCamera(CameraSystem::VcType::Home);
    }
    PlaceUpgradeEffect(house.Grid().GetCenterFrontPosition(), HouseEffectScale);
    MyHouseBuilder::RefreshPropertyLockStatus(house.Grid(),
                                              MyHouseHelper::Instance().GetUnlockPropertyCoordList(houseNum));
    MyHouseBuilder::RemoveUnnecessaryWeeds(house);
    RefreshSignboards();
    // Gives the burst a second to be seen before the list opens again.
    co_await Engine::Delay(EffectPause, ct);
    co_return State::Upgrade;
}

Engine::Task<> GameController::PlayUpgradeAsync(Engine::Ref<UpgradedProp> upgradedProp, Token ct) {
    if (upgradedProp) {
        const Engine::Bounds bounds = upgradedProp->GetAllMeshBounds();
        const glm::vec3 size = bounds.Size();
        // The burst is as large as the prop's longest side, up to a cap: 0.5 by 0.8 by 0.4 gives
        // 0.8, while 2 by 1 by 3 gives 1.3 rather than 3.
        const float scale = std::min(std::max({size.x, size.y, size.z}), PropEffectMaxScale);
        // Height 0 puts the burst on the ground under the prop's centre, however tall the prop is.
        PlaceUpgradeEffect({bounds.Center().x, 0, bounds.Center().z}, scale);
    }
    // The pause is kept even without a prop, so the caller's timing stays the same.
    co_await Engine::Delay(EffectPause, ct);
}

Engine::Task<> GameController::PlayPropertyUnlockAsync(Engine::Ref<Game::Grid> grid, std::vector<Coordinate> unlockList,
                                                       Token ct) {
    std::vector<Engine::Task<>> unlocks;
    // Coordinates without a cell in this grid are skipped. The tasks are gathered first and
    // awaited together, so the cells open side by side and the method ends with the slowest.
    for (const Coordinate& coord : unlockList)
        if (GridCell* cell = grid->GetGridCell(coord))
            unlocks.push_back(cell->PlayUnlockAsyncForHome(ct));
    co_await Engine::WhenAll(std::move(unlocks));
}

} // namespace Game
