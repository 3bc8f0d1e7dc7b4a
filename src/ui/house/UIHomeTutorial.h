#pragma once
// UIHomeTutorial: the home's guiding overlay. One state at a time points at the control to use next: the play
// button, the home's upgrade button (held above a dim, with a message, until it is pressed), the to-do list, the
// colour-pattern chooser, or a room to drag onto the floor plan. Only the upgrade step takes pointers; the others
// lie on "IgnorePointerOver" and let every press through. Hide returns to "Idle" and hands a held button back.
// Misuse: destroying the home screen while its upgrade button is held (the button then goes with the overlay).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"

#include <string_view>

namespace Game {
class InputController;
class MyHouse;
} // namespace Game

namespace Game::UI {

class UIHomeTutorial : public SingletonComponent<UIHomeTutorial> {
public:
    static constexpr const char* ScreenName = "UIHomeTutorial";
    // Above the to-do list, which it points into.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 1;

    static constexpr const char* PlayButtonState = "PlayButton";
    static constexpr const char* HomeUpgradeState = "HomeUpgrade";
    static constexpr const char* UpgradeListState = "UpgradeList";
    static constexpr const char* ColorModeState = "ColorMode";
    static constexpr const char* PlaceBlockState = "PlaceBlock";
    static constexpr const char* IdleState = "Idle";

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::GameObject> contentRoot; // where a held button is drawn
        Engine::Ref<Engine::Label> messageText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHomeTutorial(Parts parts) : _parts(std::move(parts)) {}

    void ShowPlayButton();
    void ShowHomeUpgrade(UIAppButton& upgradeButton);
    void ShowUpgradeList();
    void ShowColorMode();
    void ShowPlaceBlock(InputController& inputController, MyHouse& myHouse);
    void Hide();
    // The state shown now; "Idle" when nothing is.
    bool IsShowing(std::string_view state) const { return _parts.animator->IsInState(state); }
    bool HoldsUpgradeButton() const { return static_cast<bool>(_upgradeButton); }

protected:
    void Awake() override;

private:
    void Play(std::string_view state);
    void PlaceContentRootOver(const Engine::GameObject& parent);
    void HandBackUpgradeButton();
    void OnBlockMoveStart();
    void OnBlockMoveEnd();
    void UnsubscribeBlockMoves();

    Parts _parts;
    bool _bAddOnBlockMoveCallback = false;
    Engine::Ref<InputController> _inputController;
    Engine::Ref<MyHouse> _myHouse;
    Engine::Subscription _blockMoveStart;
    Engine::Subscription _blockMoveEnd;
    Engine::Ref<UIAppButton> _upgradeButton;
    Engine::Ref<Engine::GameObject> _upgradeButtonParent;
    // Keeps the home's button row in shape while its button is away.
    Engine::Ref<Engine::GameObject> _placeholder;
    Engine::Subscription _upgradeClick;
};

} // namespace Game::UI
