#pragma once
// UIAddRoom: the room shop of one house, a dialog listing its rooms with the ones still for sale first. It holds one
// cell per room template; Show picks the cells of the records by BlockPrefabName, so a record without exactly one
// cell is logged and left out. A buy press sets Result Buy and ResultId; close sets Close. ClearResult lets the
// flow wait for the next press with the dialog open, RefreshCellOwnedState marks what was bought meanwhile. A
// house with few rooms left gets a shorter card rather than an empty end of list.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Ref.h"
#include "ui/CardFit.h"
#include "ui/SortingOrder.h"
#include "ui/house/AddRoomCell.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <string>
#include <vector>

namespace Game::UI {

class UIAddRoom : public SingletonComponent<UIAddRoom> {
public:
    static constexpr const char* ScreenName = "UIAddRoom";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Buy = 2 };

    struct AddRoomData {
        std::string BlockPrefabName;
        int Cost = 0;
        int Id = 0;
        bool Owned = false;
        std::string Title;
    };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        std::vector<Engine::Ref<AddRoomCell>> addRoomCells;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<Engine::RectTransform> card; // shrinks to the rows shown, up to the height it is built at
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIAddRoom(Parts parts) : _parts(std::move(parts)) {}

    void Show(const std::vector<AddRoomData>& addRoomDataList);
    void Hide();
    void ClearResult() { _result = ResultType::None; }
    void RefreshCellOwnedState(const std::vector<AddRoomData>& addRoomDataList);
    ResultType Result() const { return _result; }
    int ResultId() const { return _resultId; }

protected:
    void Awake() override;

private:
    // The one cell of the record, or null (logged) when there is none or more than one.
    AddRoomCell* FindCell(const AddRoomData& data) const;
    void FitToRows();

    Parts _parts;
    CardFit _card;
    glm::vec2 _fullList{0};
    ResultType _result = ResultType::None;
    int _resultId = 0;
};

} // namespace Game::UI
