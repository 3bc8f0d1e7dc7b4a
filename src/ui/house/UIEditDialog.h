#pragma once
// UIEditDialog: a spare menu of the ways into house editing: extending the ground, the floor plan or the to-do list. No
// flow shows it; Show resets Result and each button sets it.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIEditDialog : public SingletonComponent<UIEditDialog> {
public:
    static constexpr const char* ScreenName = "UIEditDialog";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Property = 2, FloorPlan = 3, Upgrade = 4 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> propertyButton;
        Engine::Ref<UIAppButton> floorPlanButton;
        Engine::Ref<UIAppButton> upgradeButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIEditDialog(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
