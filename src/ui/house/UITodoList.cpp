/*
 * Fills the to-do dialog and turns its button presses into a single result for the caller to poll.
 * Awake subscribes the fixed buttons, and rows subscribe as they are made; each handler stores
 * what the press means, with its ids or coins where it has them. Show refreshes the footer, the
 * upgrade rows, the notification row and the house row in turn, then clears the result. While the
 * app runs, Update asks the stored permission check again after a return from a pause.
 */
#include "ui/house/UITodoList.h"

#include "data/Global.h"
#include "engine/host/Application.h"
#include "engine/scene/GameObject.h"
#include "kit/integration/RemoteConfig.h"

namespace Game::UI {

namespace {

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;
using Key = RemoteConfig::Key;

constexpr const char* AllowNotificationReason = "allownotify";

UITodoList::ResultType ResultOf(TodoUpgradeType type) {
    switch (type) {
    case TodoUpgradeType::AddRoom:
        return UITodoList::ResultType::AddRoom;
    case TodoUpgradeType::Property:
        return UITodoList::ResultType::Property;
    case TodoUpgradeType::Upgrade:
        break;
    }
    // Upgrade leaves the switch and ends here, so a value outside the enumerators is treated as an
    // upgrade too.
    return UITodoList::ResultType::Upgrade;
}

} // namespace

void UITodoList::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    for (const Engine::Ref<UIAppButton>& button : {_parts.floorPlanButton1, _parts.floorPlanButton2})
        button->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::FloorPlan; });
    _parts.storageButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Storage; });
    _parts.allowNotificationCell->OnDoButtonClicked().Subscribe(*this,
                                                                [this] { _result = ResultType::AllowNotification; });
    _parts.allowNotificationCell->OnReceiveButtonClicked().Subscribe(*this, [this] {
        _receiveCoin = Global::AllowNotificationCoin;
        _receiveCoinReason = AllowNotificationReason;
        _result = ResultType::AllowNotificationReceiveCoin;
    });
    _parts.unlockHouseCell->OnDoButtonClicked().Subscribe(*this, [this] { _result = ResultType::UnlockHouse; });
    Engine::Application::PauseChanged().Subscribe(*this, [this](bool paused) {
        // Keeping the last two states lets Update recognise a return: a pause gives previous false
        // and current true, the resume gives previous true and current false.
        _prePauseStatus = _pauseStatus;
        _pauseStatus = paused;
    });
}

// Back from the system's settings, the permission may have been granted: the row turns into a claim at once.
void UITodoList::Update() {
    // The pair stays true and false until the next pause event, so the check runs on each Update
    // after a return, not just once. It is skipped if Show was given no function.
    if (!_pauseStatus && _prePauseStatus && _checkAllowNotificationFunc)
        _parts.allowNotificationCell->SetReceiveButton(_checkAllowNotificationFunc());
}

void UITodoList::Show(const std::vector<UpgradeData>& upgradeDataList,
                      const std::optional<UpgradeData>& justUpgradeData, ShowOptions options) {
    SetupFooter(options);
    SetupRows(upgradeDataList, justUpgradeData);

    TodoReceivableCell& notification = *_parts.allowNotificationCell;
    notification.GameObject().SetActive(options.bAllowNotification);
    notification.Setup(Global::AllowNotificationCoin);
    // The check is called here, before the move below empties it out of options.
    notification.SetReceiveButton(options.checkAllowNotificationFunc && options.checkAllowNotificationFunc());
    // Rows added by SetupRows come after this one among the content's children, so it is moved
    // back to the end on each Show.
    notification.GameObject().Transform().SetAsLastSibling();
    _checkAllowNotificationFunc = std::move(options.checkAllowNotificationFunc);

    // Picks the house number the row wears. With a count of 2, a house just unlocked gives 2, the
    // house itself; otherwise the row offers house 3.
    const int bgNum = options.bJustUnlockedHouse ? options.unlockHouseCount : options.unlockHouseCount + 1;
    _parts.unlockHouseCell->Setup(Global::UnlockHouseCoin, options.canUnlockHouse, options.bJustUnlockedHouse, bgNum);

    // On a dialog that is already open, Show refreshes the contents without opening it again.
    if (!_parts.dialog->IsShow())
        _parts.dialog->Show();
    _result = ResultType::None;
}

void UITodoList::Hide() { _parts.dialog->Hide(); }

void UITodoList::SetupFooter(const ShowOptions& options) {
    _parts.floorPlanBadge1->SetActive(options.bFloorPlanBadge);
    _parts.floorPlanBadge2->SetActive(options.bFloorPlanBadge);
    const int storage = RemoteConfig::Int(Key::storage);
    // The config value picks the footer: 0 shows the single floor plan button, 1 shows the footer
    // area with floor plan and storage side by side. With another value none of them is shown.
    _parts.floorPlanButton1->GameObject().SetActive(storage == 0);
    _parts.floorPlanButton2->GameObject().SetActive(storage == 1);
    _parts.storageButton->GameObject().SetActive(storage == 1);
    _parts.footerArea->SetActive(storage == 1);
    _parts.floorPlanButton1->SetInteractable(options.bFloorPlanInteractable);
    _parts.floorPlanButton2->SetInteractable(options.bFloorPlanInteractable);
    _parts.storageButton->SetInteractable(options.bStorageInteractable);
}

// One row per entry, plus a spare that ticks off a finished entry whose room has nothing left to do.
void UITodoList::SetupRows(const std::vector<UpgradeData>& upgradeDataList,
                           const std::optional<UpgradeData>& justUpgradeData) {
    // Three entries need four rows, the last being the spare. A row is subscribed once, when it is
    // made, so reusing it does not make a press answer twice.
    while (_upgradeListCells.size() < upgradeDataList.size() + 1) {
        TodoUpgradeCell& cell = BuildRow(*_parts.contentRoot);
        cell.OnUpgradeButtonClicked().Subscribe(*this, [this](const UpgradeData& data) { OnUpgradeRow(data); });
        _upgradeListCells.emplace_back(&cell);
    }
    // An earlier, longer list may have left more rows showing than this one needs.
    for (const Engine::Ref<TodoUpgradeCell>& cell : _upgradeListCells)
        cell->GameObject().SetActive(false);

    bool matched = false;
    for (std::size_t i = 0; i < upgradeDataList.size(); ++i) {
        const UpgradeData& data = upgradeDataList[i];
        // Every row of the finished entry's room ticks it off before it shows what the room offers next.
        const bool just = justUpgradeData && justUpgradeData->BlockId == data.BlockId;
        matched = matched || just;
        _upgradeListCells[i]->Setup(data, just ? justUpgradeData : std::nullopt);
    }
    // This index is in range because of the extra row made above; it is used when no entry shares
    // the finished entry's BlockId.
    if (justUpgradeData && !matched)
        _upgradeListCells[upgradeDataList.size()]->Setup(std::nullopt, justUpgradeData);
}

void UITodoList::OnUpgradeRow(const UpgradeData& data) {
    _resultUpgradeId = data.UpgradeId;
    _resultBlockId = data.BlockId;
    _resultHouseNum = data.HouseNum;
    _result = ResultOf(data.Type);
}

} // namespace Game::UI
