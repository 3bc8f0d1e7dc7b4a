#pragma once
// UIEditMode: a spare menu of the ways into house editing: extending the ground or the floor plan. No flow shows it;
// Show resets Result and each button sets it.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIEditMode : public SingletonComponent<UIEditMode> {
public:
    static constexpr const char* ScreenName = "UIEditMode";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Property = 2, FloorPlan = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> propertyButton;
        Engine::Ref<UIAppButton> floorPlanButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIEditMode(Parts parts) : _parts(std::move(parts)) {}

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
