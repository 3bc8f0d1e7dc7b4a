#pragma once
// UIStorage: the dialog that lists the props of the house in view that were put into storage, each with a
// take-out button, in a recycling grid. The storage flow polls Result: TakeOut names the prop in ResultUpgradeId,
// Close ends the dialog; ClearResult waits for another press on the open dialog.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/house/StorageCell.h"
#include "ui/house/StorageLoopScrollContentsProvider.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <vector>

namespace Game::UI {

class UIStorage : public SingletonComponent<UIStorage> {
public:
    static constexpr const char* ScreenName = "UIStorage";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, TakeOut = 2 };
    using StorageData = UI::StorageData;

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<StorageLoopScrollContentsProvider> scrollContentsProvider;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::GameObject> nothingMessage;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIStorage(Parts parts) : _parts(std::move(parts)) {}

    void Show(std::vector<StorageData> storageDataList);
    void ClearResult() { _result = ResultType::None; }
    void Hide();
    bool IsShow() const { return _parts.dialog->IsShow(); }

    ResultType Result() const { return _result; }
    int ResultUpgradeId() const { return _resultUpgradeId; }
    // The cells in sight, for the test player to press.
    std::vector<StorageCell*> VisibleCells() const;
    UIAppButton& CloseButton() const { return *_parts.closeButton; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
    int _resultUpgradeId = 0;
};

} // namespace Game::UI
