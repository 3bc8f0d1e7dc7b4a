// The colour-pattern chooser and the storage dialog: a bought prop is previewed in each of its patterns, moved and
// turned in its room, confirmed, unlocked by a rewarded advertisement or put into storage; the storage dialog
// lists a house's stored props and sends one back to the chooser.
#include "flow/GameController.h"

#include "control/CameraSystem.h"
#include "data/localization/LocalizationManager.h"
#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/WhenAll.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "flow/StorageDataList.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "home/content/HomeDecor.h"
#include "kit/Extensions/TweenExtensions.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UIStorage.h"
#include "ui/widgets/UIGlobalToast.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game {
namespace {

constexpr int ColorModeTutorialUpgradeId = 104;
constexpr double FocusPause = 0.2;
constexpr double StoragePause = 0.4;
constexpr float PutRoomToastSeconds = 2.5f;

float Normalized(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The prop's place in its room as the save keeps it: local position and angles in [0, 360).
void SavePlacement(const UpgradedProp& prop) {
    const glm::vec3 euler = prop.Transform().LocalEulerAngles();
    MyHouseHelper::Instance().SetPositionAndRotation(prop.UpgradeId(), prop.LocalPosition(),
                                                     {Normalized(euler.x), Normalized(euler.y), Normalized(euler.z)});
}

// What the prop keeps when the player leaves it for another: the previewed pattern, unless that one is still
// locked behind an advertisement.
int KeptPattern(int upgradeId, int previewed, const std::vector<int>& locked) {
    return std::ranges::find(locked, previewed) != locked.end()
               ? MyHouseHelper::Instance().GetSelectedPattern(upgradeId)
               : previewed;
}

} // namespace

Engine::Task<GameController::State> GameController::ColorModeAsync(Token ct) {
    MyHouseHelper& helper = MyHouseHelper::Instance();
    // The first prop a new player buys comes with a pointer to the chooser.
    if (_justUpgradedId == ColorModeTutorialUpgradeId)
        if (UI::UIHomeTutorial* tutorial = UI::UIHomeTutorial::Instance())
            tutorial->ShowColorMode();
    if (CameraSystem* cameras = CameraSystem::Instance())
        cameras->RememberHomeFraming();
    int id = _colorModeUpgradeId;
    while (!ct.IsCancellationRequested()) {
        const MyHouseHelper::UpgradeRow* row = helper.GetUpgradeBlockMasterByUpgradeId(id);
        MyHouseBlock* target = row ? _myHouseGroup->GetBlockFromId(row->BlockId) : nullptr;
        if (!target || !target->Room()) {
            Engine::Log::Error("targetBlock is not found.");
            HideHomeTutorial();
            co_await ReturnToHomeFramingAsync(ct);
            co_return State::Upgrade;
        }
        const int blockId = target->BlockId();
        // Only this room's walls count while it is in focus, so none of them stands in front of the prop.
        MyHouseBuilder::RefreshWalls({target}, true);
        helper.TakeOutStorage(id);
        target->Room()->TakeOutStorage(id);
        const int patternMax = target->Room()->GetUpgradePatternMax(id);
        co_await Engine::WhenAll(MyHouseBuilder::PreloadPropsAsync(blockId, id, patternMax, ct),
                                 FocusOnRoomAsync(target->CenterPosition(), ct));
        co_await ColorSelectLoopAsync(Engine::Ref<MyHouseBlock>(target), id, ct);
        MyHouseBuilder::DisposeNotSelectedProps(blockId, id, patternMax);
        MyHouseBuilder::RefreshWalls(*_myHouseGroup);
        if (_colorModeUpgradeId == id)
            break;
        id = _colorModeUpgradeId;
    }
    HideHomeTutorial();
    co_await ReturnToHomeFramingAsync(ct);
    co_return _preState == State::Upgrade || _preState == State::Storage ? _preState : State::Home;
}

Engine::Task<> GameController::FocusOnRoomAsync(glm::vec3 center, Token ct) {
    CameraSystem* cameras = CameraSystem::Instance();
    if (!cameras)
        co_return;
    cameras->SwitchVirtualCamera(CameraSystem::VcType::ColorModeFocus);
    co_await TweenExtensions::ToTask(cameras->MoveToColorMode(center), ct);
    co_await Engine::Delay(FocusPause, ct);
    cameras->SwitchVirtualCamera(CameraSystem::VcType::Home);
}

// The chooser closed: the home view glides back to where the player had it before the focus.
Engine::Task<> GameController::ReturnToHomeFramingAsync(Token ct) {
    CameraSystem* cameras = CameraSystem::Instance();
    if (!cameras)
        co_return;
    if (Engine::Tween back = cameras->ReturnToHomeFraming(); back.IsValid())
        co_await TweenExtensions::ToTask(std::move(back), ct);
}

Engine::Task<> GameController::ColorSelectLoopAsync(Engine::Ref<MyHouseBlock> targetBlock, int upgradeId, Token ct) {
    MyHouseHelper& helper = MyHouseHelper::Instance();
    const Engine::Ref<MyHouseRoom> room = targetBlock->Room();
    const Engine::Ref<UpgradedProp> prop = &room->GetUpgradedProp(upgradeId);
    const Engine::Ref<UI::UIColorMode> chooser = UI::UIColorMode::Instance();
    SetEditProp(upgradeId);

    int selected = helper.IsUpgraded(upgradeId) ? helper.GetSelectedPattern(upgradeId) : 1;
    room->PreviewUpgraded(upgradeId, selected);
    const MyHouseHelper::ContentRow* content = helper.GetUpgradeContentMasterByUpgradeId(upgradeId);
    const std::vector<int> locked =
        helper.GetLockedRewardPatterns(upgradeId, room->GetRequestRewardPatterns(upgradeId));
    chooser->Show(selected, content ? content->Cost : 0, room->GetUpgradePatternMax(upgradeId), locked,
                  content && MyHouseHelper::CanPutInStorage(content->PropName));

    bool done = false;
    while (!done && !ct.IsCancellationRequested()) {
        co_await Engine::NextFrame(ct);
        if (_colorModeUpgradeId != upgradeId) {
            // Another bought prop was long-pressed: this one keeps its choice and the chooser stays open for it.
            helper.ChangeSelectPattern(upgradeId, KeptPattern(upgradeId, chooser->ResultPattern(), locked));
            SavePlacement(*prop);
            room->StopPreviewUpgraded(upgradeId);
            room->ApplyUpgradedFromData();
            break;
        }
        const UI::UIColorMode::ResultType result = chooser->Result();
        if (result == UI::UIColorMode::ResultType::None)
            continue;
        if (result == UI::UIColorMode::ResultType::Selected) {
            selected = chooser->ResultPattern();
            room->PreviewUpgraded(upgradeId, selected);
            // A larger look may reach through a wall; a movable prop steps back inside.
            if (prop->IsMovable())
                prop->SetPosition(prop->ClampInRoom(prop->Position()));
            chooser->Refresh(selected);
            continue;
        }
        chooser->Hide();
        HideHomeTutorial();
        room->StopPreviewUpgraded(upgradeId);
        SetEditProp(std::nullopt);
        done = true;
        if (result == UI::UIColorMode::ResultType::Storage) {
            // The previewed pattern is dropped; the prop keeps the one it had.
            helper.PutInStorage(upgradeId);
            room->PutInStorage(upgradeId);
            co_await Engine::Delay(StoragePause, ct);
            break;
        }
        selected = chooser->ResultPattern();
        helper.ChangeSelectPattern(upgradeId, selected);
        SavePlacement(*prop);
        if (result == UI::UIColorMode::ResultType::Claim)
            helper.UnlockRewardPattern(upgradeId, selected);
        co_await PlayUpgradeAsync(prop, ct);
        Engine::Log::Info(fmt::format("Upgraded. ID={} Pattern={}", upgradeId, selected));
    }
    if (room)
        room->DestroyInactiveProps();
}

// While a prop is recoloured a press on it moves or turns it; afterwards props answer only to a long press.
void GameController::SetEditProp(std::optional<int> upgradeId) {
    if (!_inputController)
        return;
    _inputController->EnableEditProp = upgradeId.has_value();
    _inputController->HighlightPropId = upgradeId.value_or(-1);
}

Engine::Task<GameController::State> GameController::StorageAsync(Token ct) {
    const Engine::Ref<UI::UIStorage> dialog = UI::UIStorage::Instance();
    dialog->Show(GetUIStorageDataList(HouseInView()));
    State next = State::None;
    while (next == State::None && !ct.IsCancellationRequested()) {
        dialog->ClearResult();
        co_await Engine::WaitWhile([dialog] { return dialog && dialog->Result() == UI::UIStorage::ResultType::None; },
                                   ct);
        if (!dialog)
            break;
        if (dialog->Result() == UI::UIStorage::ResultType::Close)
            next = State::Upgrade;
        else if (dialog->Result() == UI::UIStorage::ResultType::TakeOut)
            next = TakeOutOfStorage(dialog->ResultUpgradeId());
    }
    if (dialog)
        dialog->Hide();
    co_return next;
}

// ColorMode for a stored prop whose room stands in its house; a toast and no change for one whose room does not.
GameController::State GameController::TakeOutOfStorage(int upgradeId) {
    const MyHouseHelper::UpgradeRow* row = MyHouseHelper::Instance().GetUpgradeBlockMasterByUpgradeId(upgradeId);
    if (!row || !_myHouseGroup->GetBlockFromId(row->BlockId)) {
        if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
            toast->Show(VerdiloxTeamQuil::LocalizationManager::Instance().Get("PLZ_PUT_ROOM"),
                        UI::UIGlobalToast::Position::Header, PutRoomToastSeconds);
        return State::None;
    }
    _colorModeUpgradeId = upgradeId;
    return State::ColorMode;
}

// The number of the unlocked house nearest the middle of the screen; house 1 when none can be told.
int GameController::HouseInView() const {
    const CameraSystem* cameras = CameraSystem::Instance();
    const MyHouse* house = cameras ? _myHouseGroup->GetClosestToScreenCenter(
                                         cameras->Camera(), MyHouseHelper::Instance().GetUnlockHouseCount())
                                   : nullptr;
    return house ? house->HouseNum() : 1;
}

} // namespace Game
