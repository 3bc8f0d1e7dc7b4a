#pragma once
// UIFloorPlan: the buttons of the floor plan: back to the home, add a room (with a badge while one can be
// bought), and the arrows to the neighbouring houses. Show resets Result to None; each press sets it once.
// Misuse: reading Result before Show (it keeps the last press).
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIFloorPlan : public SingletonComponent<UIFloorPlan> {
public:
    static constexpr const char* ScreenName = "UIFloorPlan";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    enum class ResultType { None = 0, Back = 1, AddRoom = 2, Left = 3, Right = 4 };

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<UIAppButton> backButton;
        Engine::Ref<UIAppButton> addRoomButton;
        Engine::Ref<Engine::GameObject> addRoomBadge;
        Engine::Ref<UIAppButton> leftButton;
        Engine::Ref<UIAppButton> rightButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIFloorPlan(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool bAddRoomBadge, bool bLeft, bool bRight);
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
