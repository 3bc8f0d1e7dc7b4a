#pragma once
// InputController: reads the primary pointer once a frame and turns presses, drags and releases into actions on
// three duties the game flow switches on: moving and turning blocks on the play field given to Setup, editing the
// upgraded props at home, and taps on the home's signboards. Refused presses on locks and boxes become a toast
// request, the long press on a prop a hold ring request; the game scene connects both to the screens.
// Contract: the play field is a scene object; once it is destroyed the block duty does nothing until the next
// Setup. A drag in progress belongs to the play field: switching EnableMoveBlock off does not end it, and
// CancelMoveBlock does. Misuse: keeping the IBlock pointers the play field returns past the frame.
#include "board/GridLock.h"
#include "board/IBlock.h"
#include "board/IBlockControl.h"
#include "board/IUpgradedProp.h"
#include "control/LiveRef.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <array>
#include <concepts>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game {

class InputController : public Engine::Component {
public:
    static constexpr float HoldDelayTime = 0.3f;
    static constexpr float HoldTime = 0.5f;
    static constexpr float ToastDuration = 2.5f;
    static constexpr std::string_view LockToastKey = "LOCK_GIMMICK_TOAST";
    static constexpr std::string_view BoxToastKey = "BOX_BLOCK_TOAST";

    bool EnableMoveBlock = false;
    bool EnableScrollBlock = false;
    bool EnableEditProp = false;
    bool EnableSignboard = false;
    int HighlightPropId = -1;

    Engine::Event<> OnBlockMoveStart;
    Engine::Event<> OnBlockMoveEnd;
    Engine::Event<IUpgradedProp&> OnLongPressUpgradedProp;
    Engine::Event<> OnPressSignboard;
    // The localized text of a refused press, to show at the header for ToastDuration seconds.
    Engine::Event<const std::string&> OnToast;
    // The hold ring: shown centred at a screen point and filled over the given seconds, then hidden.
    Engine::Event<glm::vec2, float> OnHoldRingShow;
    Engine::Event<> OnHoldRingHide;

    // Chooses the play field that block moving drives: the stage of a level, or a house at home.
    template <typename Field>
        requires std::derived_from<Field, IBlockControl> && std::derived_from<Field, Engine::Object>
    void Setup(Field& field) {
        _blockControl = LiveRef<IBlockControl>(&field);
    }
    // The play field while it lives, else nullptr.
    IBlockControl* BlockControl() const { return _blockControl.Get(); }
    void CancelMoveBlock();
    void SetZOffset(float offset) { _zOffset = offset; }
    float ZOffset() const { return _zOffset; }
    bool IsMoveRotationMode() const { return _isMoveRotationMode; }
    bool IsHoldRingShown() const { return _holdRingShown; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateMoveBlock(IBlockControl& field);
    void PressBoard(IBlockControl& field);
    void PressStrip(IBlockControl& field);
    void HoldStrip(IBlockControl& field);
    void HoldBoard(IBlockControl& field);
    void BeginDrag(IBlockControl& field, IBlock& block, glm::vec3 delta);
    void Toast(std::string_view key, int count);

    void UpdateEditProp();
    void PressProp();
    void ReleaseProp();
    void HoldProp();
    void ShowHoldRing();
    void HideHoldRing();
    void CancelHold();
    bool MovedPastHoldSlack();

    void UpdateSignboard();

    Engine::Camera* Camera();
    glm::vec3 GetMouseWorldPosition();
    std::optional<Engine::Ray> MouseRay();
    Engine::GameObject* RaycastTransformByMouse(std::string_view layerName, std::span<Engine::RaycastHit> buffer);
    IBlock* RaycastBlockByMouse();
    GridLock* RaycastGridLockByMouse();
    IUpgradedProp* RaycastUpgradedPropByMouse();
    glm::vec3 CalculatePointOnXZPlane(float y);

    LiveRef<IBlockControl> _blockControl;
    Engine::Ref<Engine::Camera> _camera;
    float _raycastDistance = 200.0f;
    float _zOffset = 2.0f;
    glm::vec3 _lastPosition{0};
    glm::vec3 _startMousePosition{0};
    LiveRef<IBlock> _moveStandbyBlock;
    double _mouseDownTime = 0;
    std::array<Engine::RaycastHit, 1> _blockResults;
    std::array<Engine::RaycastHit, 1> _gridLockResult;
    std::array<Engine::RaycastHit, 10> _homeResults;

    glm::vec3 _initPosition{0};
    glm::vec2 _initScreenPosition{0};
    bool _isHolding = false;
    bool _isLongPressComplete = false;
    bool _isMoveRotationMode = false;
    bool _holdRingShown = false;
    LiveRef<IUpgradedProp> _selectedProp;
    glm::vec3 _propOffset{0};
};

} // namespace Game
