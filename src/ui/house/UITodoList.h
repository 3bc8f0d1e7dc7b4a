#pragma once
// UITodoList: the house to-do list opened from the home's upgrade button. One row per next step in the open houses
// (a prop to buy, a room to add, ground to extend), the row that rewards allowing notifications, the row that opens
// the next house, and the ways to the floor plan and the storage. The flow calls Show, waits until Result leaves
// None, acts, and then either ClearResult (the list stays open for the next press) or Hide. Rows are made as the
// lists grow and reused, never removed; a row's press answers with the entry it shows.
// Misuse: reading ResultUpgradeId and its kin after a press of another kind (they keep the last row's values).
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/house/TodoReceivableCell.h"
#include "ui/house/TodoUnlockHouseCell.h"
#include "ui/house/TodoUpgradeCell.h"
#include "ui/house/TodoUpgradeData.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game::UI {

class UITodoList : public SingletonComponent<UITodoList> {
public:
    static constexpr const char* ScreenName = "UITodoList";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    using UpgradeType = TodoUpgradeType;
    using UpgradeData = TodoUpgradeData;

    enum class ResultType {
        None = 0,
        Close = 1,
        Upgrade = 2,
        AddRoom = 3,
        Property = 4,
        FloorPlan = 5,
        AllowNotification = 6,
        AllowNotificationReceiveCoin = 7,
        UnlockHouse = 8,
        Storage = 9,
    };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<Engine::GameObject> contentRoot;
        Engine::Ref<TodoReceivableCell> allowNotificationCell;
        Engine::Ref<TodoUnlockHouseCell> unlockHouseCell;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> floorPlanButton1;
        Engine::Ref<UIAppButton> floorPlanButton2;
        Engine::Ref<UIAppButton> storageButton;
        Engine::Ref<Engine::GameObject> floorPlanBadge1;
        Engine::Ref<Engine::GameObject> floorPlanBadge2;
        Engine::Ref<Engine::GameObject> footerArea;
    };
    static Parts Build(Engine::GameObject& screen);
    // One upgrade row under the list's content, made as the list needs more (UITodoList.layout.cpp).
    static TodoUpgradeCell& BuildRow(Engine::GameObject& contentRoot);

    explicit UITodoList(Parts parts) : _parts(std::move(parts)) {}

    struct ShowOptions {
        bool bFloorPlanInteractable = true;
        bool bFloorPlanBadge = false;
        bool bStorageInteractable = true;
        bool bAllowNotification = false;
        std::function<bool()> checkAllowNotificationFunc;
        bool canUnlockHouse = false;
        bool bJustUnlockedHouse = false;
        int unlockHouseCount = 1;
    };
    void Show(const std::vector<UpgradeData>& upgradeDataList, const std::optional<UpgradeData>& justUpgradeData,
              ShowOptions options);
    void Hide();
    void ClearResult() { _result = ResultType::None; }

    ResultType Result() const { return _result; }
    int ResultUpgradeId() const { return _resultUpgradeId; }
    int ResultBlockId() const { return _resultBlockId; }
    int ResultHouseNum() const { return _resultHouseNum; }
    int ReceiveCoin() const { return _receiveCoin; }
    const std::string& ReceiveCoinReason() const { return _receiveCoinReason; }
    // The rows made so far, in order; the tests and the test player read them.
    const std::vector<Engine::Ref<TodoUpgradeCell>>& UpgradeCells() const { return _upgradeListCells; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetupFooter(const ShowOptions& options);
    void SetupRows(const std::vector<UpgradeData>& upgradeDataList, const std::optional<UpgradeData>& justUpgradeData);
    void OnUpgradeRow(const UpgradeData& data);

    Parts _parts;
    std::vector<Engine::Ref<TodoUpgradeCell>> _upgradeListCells;
    std::function<bool()> _checkAllowNotificationFunc;
    bool _pauseStatus = false;
    bool _prePauseStatus = false;
    ResultType _result = ResultType::None;
    int _resultUpgradeId = 0;
    int _resultBlockId = 0;
    int _resultHouseNum = 0;
    int _receiveCoin = 0;
    std::string _receiveCoinReason;
};

} // namespace Game::UI
