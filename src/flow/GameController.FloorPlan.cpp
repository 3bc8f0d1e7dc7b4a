// The floor plan: the camera looks down on one house, whose rooms the player drags about, drags out of the tray
// and buys in the room shop; extensions of the property are bought on the plan itself.
#include "flow/GameController.h"

#include "control/CameraSystem.h"
#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "flow/ScreenWait.h"
#include "flow/floorplan/EditBlocks.h"
#include "flow/floorplan/FloorPlanLists.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "kit/Extensions/TweenExtensions.h"
#include "kit/integration/RemoteConfig.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIFloorPlan.h"
#include "ui/house/UIHomeBlockScroll.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UIPropertyExtension.h"
#include "ui/shop/UINotEnoughCoin.h"
#include "ui/widgets/UICoin.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;
using Key = RemoteConfig::Key;

constexpr double EditSettlePause = 0.3;
constexpr float HouseSlideSeconds = 0.5f;

// Plays the counter to the balance as it stands now, so it has to be called after a purchase has
// gone through.
void PlaySetCoin() {
    if (UI::UICoin* coin = UI::UICoin::Instance())
        coin->PlaySetCoin(CoinUtils::GetCoin());
}

} // namespace

// Each house gets one group, made on the first request and reused later. A new one starts hidden,
// so it does not appear before EditHouse shows it.
EditBlockGroup& GameController::GetOrCreateEditGroup(MyHouse& targetHouse) {
    if (EditBlockGroup* group = FindEditGroup(targetHouse))
        return *group;
    EditBlockGroup& group = EditBlocks::CreateEditBlockGroup(targetHouse, _homeLayout->BlockListRoot());
    _editBlockGroupList.emplace_back(&group);
    group.Hide();
    return group;
}

// Matches by the address of the house, not by its number. Empty references in the list are
// skipped, and null means that no group has been made for the house yet.
EditBlockGroup* GameController::FindEditGroup(const MyHouse& house) const {
    for (const Engine::Ref<EditBlockGroup>& group : _editBlockGroupList)
        if (group && group->MyHouse() == &house)
            return group.Get();
    return nullptr;
}

// House numbers start at 1 and the layout's index at 0, so house 3 reads entry 2.
float GameController::GridAreaX(int houseNum) const { return _homeLayout->GetGridAreaCenterBottom(houseNum - 1).x; }

Engine::Task<GameController::State> GameController::TransitToFloorPlanAsync(Token ct) {
    // A tool that starts the game in the floor plan gets the houses built and house 1 in view.
    if (!_myHouseGroup) {
        co_await LoadHouseMastersAsync(ct);
        co_await BuildHousesAsync(ct);
        ShowHouses();
    }
    // With no house chosen beforehand the plan opens on house 1.
    if (!_floorPlanTargetHouse)
        _floorPlanTargetHouse = &_myHouseGroup->GetMyHouse(1);
    const Engine::Ref<MyHouse> target = _floorPlanTargetHouse;
    const Engine::Ref<EditBlockGroup> group = &GetOrCreateEditGroup(*target);
    // The edit blocks are made while the camera travels, and the state changes only when both
    // tasks are done. FloorPlanAsync relies on the group made above and throws without it.
    std::vector<Engine::Task<>> work;
    work.push_back(EditBlocks::CreateUnlockedEditBlockAsync(group, target, ct));
    work.push_back(MoveCameraToEditAsync(target->HouseNum(), ct));
    co_await Engine::WhenAll(std::move(work));
    // The exchange clears the request as it reads it, so the room shop opens straight away once
    // and the next transit ends in the plan.
    if (std::exchange(_pendingTransitAddRoom, false)) {
        _addRoomHouseNum = target->HouseNum();
        co_return State::AddRoom;
    }
    co_return State::FloorPlan;
}

// The edit camera is placed over the house first, while the home camera makes the visible move.
// Only after that move and a pause of 0.3 seconds does the edit camera take over, and the houses
// and scenery change to their plan look together with it.
Engine::Task<> GameController::MoveCameraToEditAsync(int houseNum, Token ct) {
    CameraSystem& cameras = *CameraSystem::Instance();
    cameras.SetVcEditPosX(GridAreaX(houseNum));
    co_await TweenExtensions::ToTask(cameras.MoveToEdit(cameras.VcHome(), HomeCameraDuration), ct);
    co_await Engine::Delay(EditSettlePause, ct);
    cameras.SwitchVirtualCamera(CameraSystem::VcType::Edit);
    _myHouseGroup->SwitchFloorPlanView();
    ShowScenery(Environment::Mode::FloorPlan);
}

// Runs the plan as a loop: show the screens, wait for an answer, act on it, until an answer names
// the next state. Purchases that succeed and moves to a neighbouring house stay in the loop. The
// target house must be set and its group made before this is entered.
Engine::Task<GameController::State> GameController::FloorPlanAsync(Token ct) {
    Engine::Ref<MyHouse> target = _floorPlanTargetHouse;
    Engine::Ref<EditBlockGroup> group = FindEditGroup(*target);
    if (!group)
        throw std::runtime_error(fmt::format("TargetEditGroup is not found. HouseNum={}", target->HouseNum()));
    // The way back from the room shop leads here without passing through the transit, so the edit
    // blocks are brought up to date again on entry.
    co_await EditBlocks::CreateUnlockedEditBlockAsync(group, target, ct);
    ShowPlaceBlockTutorial(*target);
    EditHouse(*target, *group);
    const Engine::Ref<UI::UIFloorPlan> plan = UI::UIFloorPlan::Instance();
    const Engine::Ref<UI::UIPropertyExtension> extensions = UI::UIPropertyExtension::Instance();
    State next = State::None;
    while (next == State::None && !ct.IsCancellationRequested()) {
        // Shown anew on each pass, because a purchase or a change of house alters which buttons
        // and extensions apply.
        ShowFloorPlanScreens(target->HouseNum());
        // The wait also ends when one of the two screens is gone; without that test the condition
        // would read the result of a missing screen.
        co_await Engine::WaitUntil(
            [plan, extensions] {
                return !plan || !extensions || plan->Result() != UI::UIFloorPlan::ResultType::None ||
                       extensions->Result() != UI::UIPropertyExtension::ResultType::None;
            },
            ct);
        // An answer that arrives while a room is being moved is passed over, so the house is
        // neither saved nor exchanged in the middle of a drag.
        if (!plan || !extensions || !target || target->CurrentMovingBlock())
            continue;
        // The extension's answer is looked at before the plan's, so it wins when both are set. A
        // refused purchase leads to the coin offer, a successful one back to the top of the loop.
        if (extensions->Result() == UI::UIPropertyExtension::ResultType::Buy) {
            if (!co_await BuyPropertyAsync(extensions->ResultId(), ct))
                next = LeaveFloorPlanFor(State::NotEnoughCoin, *target);
            continue;
        }
        switch (plan->Result()) {
        case UI::UIFloorPlan::ResultType::AddRoom:
            _addRoomHouseNum = target->HouseNum();
            next = LeaveFloorPlanFor(State::AddRoom, *target);
            break;
        case UI::UIFloorPlan::ResultType::Back:
            next = LeaveFloorPlanFor(State::TransitToHome, *target);
            break;
        case UI::UIFloorPlan::ResultType::Left:
        case UI::UIFloorPlan::ResultType::Right: {
            // Left counts up and Right counts down: from house 2, Left leads to house 3 and Right
            // to house 1.
            const int step = plan->Result() == UI::UIFloorPlan::ResultType::Left ? 1 : -1;
            // The old house is saved and its group hidden before the assignment below replaces
            // both references; afterwards the loop no longer holds them.
            SaveHouse(*target);
            group->Hide();
            std::tie(target, group) = co_await MoveOtherFloorPlanAsync(target->HouseNum() + step, ct);
            ShowPlaceBlockTutorial(*target);
            // The house on screen is the one a purchase or a return comes back to.
            _floorPlanTargetHouse = target;
            break;
        }
        default:
            break;
        }
    }
    // Reached from each way of ending the loop, so input and the plan's screens are off before the
    // next state starts.
    StopEditing(group.Get());
    co_return next;
}

// Every way out of the plan keeps the arrangement: a level played from the coin offer ends in a fresh home load.
GameController::State GameController::LeaveFloorPlanFor(State next, MyHouse& house) {
    SaveHouse(house);
    return next;
}

// The input controller is pointed at the house before dragging is switched on, so a drag cannot
// act on the house set up earlier. StopEditing is the counterpart.
void GameController::EditHouse(MyHouse& house, EditBlockGroup& group) {
    _inputController->Setup(house);
    _inputController->EnableMoveBlock = true;
    _inputController->EnableScrollBlock = true;
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->Show();
    group.Show();
}

// Accepts a null group and looks up each screen afresh, since any of them may be gone by then.
// Input goes off first, then what the player could have used it on.
void GameController::StopEditing(EditBlockGroup* group) {
    _inputController->EnableMoveBlock = false;
    _inputController->EnableScrollBlock = false;
    if (group)
        group->Hide();
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->Hide();
    if (UI::UIPropertyExtension* extensions = UI::UIPropertyExtension::Instance())
        extensions->Hide();
    if (UI::UIFloorPlan* plan = UI::UIFloorPlan::Instance())
        plan->Hide();
    HideHomeTutorial();
}

// The first house's second room is shown the way out of the tray until one is placed.
void GameController::ShowPlaceBlockTutorial(MyHouse& house) {
    UI::UIHomeTutorial* tutorial = UI::UIHomeTutorial::Instance();
    if (tutorial && MyHouseHelper::Instance().IsNeverPlacedBlock(house))
        tutorial->ShowPlaceBlock(*_inputController, house);
}

// The second flag tells whether a higher unlocked house exists, the third whether a lower one
// does. With 3 houses unlocked, house 3 passes false and true, and house 1 passes true and false,
// which keeps the steps to other houses in range.
void GameController::ShowFloorPlanScreens(int houseNum) {
    const MyHouseHelper& houses = MyHouseHelper::Instance();
    UI::UIFloorPlan::Instance()->Show(houses.CanAddAnyRooms(houseNum), houseNum < houses.GetUnlockHouseCount(),
                                      houseNum > 1);
    UI::UIPropertyExtension::Instance()->Show(
        FloorPlanLists::GetUIPropertyExtensionDataList(Loaded(_propertyMasterJson), *_myHouseGroup));
}

// An extension is unlocked on its own house's grid, whichever house the plan shows.
Engine::Task<bool> GameController::BuyPropertyAsync(int propertyId, Token ct) {
    // The purchase comes first and decides alone: on false nothing has been played or changed
    // here, and the caller moves on to the coin offer.
    MyHouseHelper& houses = MyHouseHelper::Instance();
    if (!houses.BuyProperty(propertyId))
        co_return false;
    PlaySetCoin();
    const auto* row = houses.GetPropertyExtensionMasterByPropertyId(propertyId);
    MyHouse& owner = _myHouseGroup->GetMyHouse(row->HouseNum);
    co_await PlayPropertyUnlockAsync(&owner.Grid(),
                                     houses.GetPropertyCoordList(propertyId).value_or(std::vector<Coordinate>{}), ct);
    // Comes after the awaited unlock, so the weeds stay in place until it has finished.
    MyHouseBuilder::RemoveUnnecessaryWeeds(*_myHouseGroup);
    co_return true;
}

// The walls are brought in line with the rooms' present places before the block data is taken and
// stored under the house's number.
void GameController::SaveHouse(MyHouse& house) {
    MyHouseBuilder::RefreshWalls(house.BlockCollection().Blocks(), true);
    MyHouseHelper::Instance().SaveBlockData(house.HouseNum(), house.GetBlockData());
}

// Slides the view to another house and hands back that house with its group. The caller saves and
// hides the old house beforehand and passes a number that exists, as it is not checked here.
Engine::Task<std::pair<Engine::Ref<MyHouse>, Engine::Ref<EditBlockGroup>>>
GameController::MoveOtherFloorPlanAsync(int toHouseNum, Token ct) {
    const Engine::Ref<MyHouse> house = &_myHouseGroup->GetMyHouse(toHouseNum);
    const Engine::Ref<EditBlockGroup> group = &GetOrCreateEditGroup(*house);
    CameraSystem& cameras = *CameraSystem::Instance();
    // TransitToHomeAsync moves to this home camera, so it is set in front of the new house now,
    // ready for a later way back.
    cameras.SetVcHomePosXZ(house->Grid().GetCenterFrontPosition());
    // The new group stays hidden and input stays off during the slide. The plan and extension
    // screens go too, and the loop in FloorPlanAsync shows them again afterwards.
    StopEditing(group.Get());
    std::vector<Engine::Task<>> work;
    work.push_back(EditBlocks::CreateUnlockedEditBlockAsync(group, house, ct));
    glm::vec3 goal = cameras.VcEdit().Transform().Position();
    // The goal starts as a copy of the edit camera's position, so only x changes and the camera
    // slides sideways for half a second.
    goal.x = GridAreaX(toHouseNum);
    work.push_back(TweenExtensions::ToTask(cameras.MoveToXZ(cameras.VcEdit(), goal, HouseSlideSeconds), ct));
    co_await Engine::WhenAll(std::move(work));
    EditHouse(*house, *group);
    co_return std::pair{house, group};
}

// Keeps the shop open over several purchases. Leaving it returns to the plan of the house it was
// opened for, and a purchase that fails leads to the coin offer.
Engine::Task<GameController::State> GameController::AddRoomAsync(Token ct) {
    const int houseNum = _addRoomHouseNum;
    const Engine::Ref<UI::UIAddRoom> shop = UI::UIAddRoom::Instance();
    shop->Show(FloorPlanLists::GetUIAddRoomDataList(Loaded(_myHouseBlockMasterJson), houseNum));
    State next = State::None;
    while (next == State::None && !ct.IsCancellationRequested()) {
        shop->ClearResult();
        // Read again on each pass, so that a room just bought shows as owned before the next
        // answer.
        shop->RefreshCellOwnedState(FloorPlanLists::GetUIAddRoomDataList(Loaded(_myHouseBlockMasterJson), houseNum));
        const UI::UIAddRoom::ResultType answer = co_await ScreenWait::Answer(shop, ct);
        if (answer == UI::UIAddRoom::ResultType::Buy) {
            if (MyHouseHelper::Instance().BuyBlock(shop->ResultId()))
                PlaySetCoin();
            else
                next = State::NotEnoughCoin;
        } else if (answer != UI::UIAddRoom::ResultType::None) {
            // Set again from the shop's own house number, so the plan reopens on that house.
            _floorPlanTargetHouse = &_myHouseGroup->GetMyHouse(houseNum);
            next = State::FloorPlan;
        }
    }
    if (shop)
        shop->Hide();
    co_return next;
}

// Offers a level to play when coins fall short. Any answer other than Play goes back to the state
// held in _preState.
Engine::Task<GameController::State> GameController::NotEnoughCoinAsync(Token ct) {
    // Awaited before the dialog is shown, which needs to know whether the level is hard.
    const Game::LevelInfo info = co_await CreateLevelInfoAsync(GameMode::Level);
    const Engine::Ref<UI::UINotEnoughCoin> dialog = UI::UINotEnoughCoin::Instance();
    dialog->Show(SaveData::PlayerDataSaver::Instance().Data().Level, info.IsHard);
    const UI::UINotEnoughCoin::ResultType answer = co_await ScreenWait::Answer(dialog, ct);
    if (dialog)
        dialog->Hide();
    if (answer != UI::UINotEnoughCoin::ResultType::Play)
        co_return _preState;
    // Lives count only while the timelimit setting is 1: with none left the player is sent to
    // refill them. With any other value the level loads without a look at the lives.
    co_return RemoteConfig::Int(Key::timelimit) == 1 && LivesUtils::IsEmpty() ? State::LifeRefill : State::LoadLevel;
}

} // namespace Game
