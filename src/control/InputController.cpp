#include "control/InputController.h"

#include "board/Signboard.h"
#include "control/CameraSystem.h"
#include "control/HomeQueries.h"
#include "control/InputUtils.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr int Pointer = 0;
constexpr float StripHoldSeconds = 0.1f;
constexpr float StripStillSquared = 0.0001f;
constexpr float StripLiftDepth = 0.8f;
constexpr float PropTapSeconds = 0.2f;
constexpr float PropHoldSlack = 0.1f;

bool Pressed() { return Engine::Input::GetMouseButtonDown(Pointer); }
bool Released() { return Engine::Input::GetMouseButtonUp(Pointer); }
bool Held() { return Engine::Input::GetMouseButton(Pointer); }

// The first component of type T on the object or one of its parents.
template <typename T>
T* FindInParents(Engine::GameObject* object) {
    for (Engine::Transform* t = object ? &object->Transform() : nullptr; t; t = t->Parent())
        if (T* found = t->GameObject().GetComponent<T>())
            return found;
    return nullptr;
}

} // namespace

void InputController::Start() { _camera = Engine::Camera::Main(); }

void InputController::Update() {
    if (EnableMoveBlock)
        if (IBlockControl* field = BlockControl())
            UpdateMoveBlock(*field);
    if (EnableEditProp)
        UpdateEditProp();
    if (EnableSignboard)
        UpdateSignboard();
}

void InputController::CancelMoveBlock() {
    if (IBlockControl* field = BlockControl())
        field->OnBlockMoveCanceled();
}

// Blocks

void InputController::UpdateMoveBlock(IBlockControl& field) {
    // Any interface under the pointer, but the layer made for overlays, ends a drag: dialogs cover the board.
    if (InputUtils::IsPointerOverUIObject("IgnorePointerOver")) {
        field.OnBlockMoveCanceled();
        return;
    }
    if (field.PlayingRotation())
        return;
    if (Pressed()) {
        EnableScrollBlock ? PressStrip(field) : PressBoard(field);
    } else if (Released()) {
        // A finger that lifts as it moves drops the room where it lifted, not one step behind. On the board a tap
        // takes no step: nothing was judged, so the room goes back to its slot. A house room is judged where it
        // stands, so a tap leaves a placed room in its house.
        if (EnableScrollBlock || GetMouseWorldPosition() != _lastPosition)
            HoldBoard(field);
        if (!EnableScrollBlock)
            field.OnRotateButtonEnd();
        field.OnBlockMoveEnd();
        OnBlockMoveEnd.Invoke();
    } else if (Held()) {
        EnableScrollBlock ? HoldStrip(field) : HoldBoard(field);
    }
}

void InputController::PressBoard(IBlockControl& field) {
    IBlock* block = RaycastBlockByMouse();
    if (!block) {
        if (GridLock* lock = RaycastGridLockByMouse())
            Toast(LockToastKey, lock->Num());
    } else if (block->IsLock()) {
        Toast(LockToastKey, block->BlockLockNum());
    } else if (block->IsBox()) {
        Toast(BoxToastKey, block->BoxLockNum());
    } else if (block->HasRotationAxis()) {
        field.OnRotateButtonBegin(*block);
    } else {
        BeginDrag(field, *block, glm::vec3(0));
    }
}

void InputController::PressStrip(IBlockControl& field) {
    _moveStandbyBlock = {};
    IBlock* block = RaycastBlockByMouse();
    if (!block)
        return;
    if (block->IsFixed()) {
        BeginDrag(field, *block, glm::vec3(0));
        return;
    }
    _moveStandbyBlock = LiveRef<IBlock>(block);
    _startMousePosition = GetMouseWorldPosition();
    _mouseDownTime = Engine::Time::Now();
}

// A room waiting in the strip lifts when held still for a moment or pulled towards the board; any other movement
// belongs to the strip's own scrolling.
void InputController::HoldStrip(IBlockControl& field) {
    if (IBlock* armed = _moveStandbyBlock.Get()) {
        const glm::vec3 p = GetMouseWorldPosition();
        const glm::vec3 d = p - _startMousePosition;
        const bool still =
            Engine::Time::Now() - _mouseDownTime >= StripHoldSeconds && glm::dot(d, d) < StripStillSquared;
        if (still || d.z > StripLiftDepth) {
            field.OnBlockMoveBegin(*armed, GetMouseWorldPosition(), d, _zOffset);
            OnBlockMoveStart.Invoke();
            _lastPosition = p;
            _moveStandbyBlock = {};
            return;
        }
    }
    HoldBoard(field);
}

void InputController::HoldBoard(IBlockControl& field) {
    if (!field.CurrentMovingBlock())
        return;
    const glm::vec3 p = GetMouseWorldPosition();
    field.OnBlockMoving(p - _lastPosition);
    _lastPosition = p;
}

void InputController::BeginDrag(IBlockControl& field, IBlock& block, glm::vec3 delta) {
    field.OnBlockMoveBegin(block, GetMouseWorldPosition(), delta, _zOffset);
    _lastPosition = GetMouseWorldPosition();
    OnBlockMoveStart.Invoke();
    _mouseDownTime = Engine::Time::Now();
}

void InputController::Toast(std::string_view key, int count) {
    const std::string text =
        VerdiloxTeamQuil::FillText(VerdiloxTeamQuil::LocalizationManager::Instance().Get(key), {std::to_string(count)});
    OnToast.Invoke(text);
}

// Props at home

void InputController::UpdateEditProp() {
    if (Engine::Input::TouchCount() >= 2) {
        // A second finger pinches the view; a long press under way is given up.
        if (_isHolding) {
            HideHoldRing();
            _isHolding = false;
        }
        return;
    }
    if (Pressed())
        PressProp();
    else if (Released())
        ReleaseProp();
    else if (Held())
        HoldProp();
}

void InputController::PressProp() {
    _mouseDownTime = Engine::Time::Now();
    _isHolding = true;
    _isLongPressComplete = false;
    _selectedProp = {};
    _isMoveRotationMode = false;
    if (IUpgradedProp* prop = RaycastUpgradedPropByMouse()) {
        if (prop->UpgradeId() == HighlightPropId) {
            _selectedProp = LiveRef<IUpgradedProp>(prop);
            _isMoveRotationMode = true;
            _propOffset = prop->Position() - CalculatePointOnXZPlane(prop->Position().y);
        } else if (HomeQueries::IsUpgraded(prop->UpgradeId())) {
            _selectedProp = LiveRef<IUpgradedProp>(prop);
        }
    }
    _initPosition = GetMouseWorldPosition();
    _initScreenPosition = Engine::Input::MousePosition();
}

void InputController::ReleaseProp() {
    if (_isMoveRotationMode) {
        IUpgradedProp* prop = _selectedProp.Get();
        const bool tap = Engine::Time::Now() - _mouseDownTime <= PropTapSeconds;
        if (prop && prop->IsRotatable() && tap) {
            prop->SetRotation(prop->GetNextRotationY());
            prop->SetPosition(prop->ClampInRoom(prop->Position()));
        }
        _selectedProp = {};
        _isMoveRotationMode = false;
        return;
    }
    CancelHold();
}

void InputController::HoldProp() {
    IUpgradedProp* prop = _selectedProp.Get();
    if (_isMoveRotationMode) {
        if (prop && prop->IsMovable())
            prop->SetPosition(prop->ClampInRoom(CalculatePointOnXZPlane(prop->Position().y) + _propOffset));
        return;
    }
    if (!_isHolding || !prop || _isLongPressComplete)
        return;
    const double held = Engine::Time::Now() - _mouseDownTime;
    if (held >= HoldDelayTime && !_holdRingShown)
        ShowHoldRing();
    if (held >= HoldDelayTime + HoldTime) {
        HideHoldRing();
        _isLongPressComplete = true;
        OnLongPressUpgradedProp.Invoke(*prop);
    }
    if (MovedPastHoldSlack())
        CancelHold();
}

// The pointer's point on the near plane barely moves with the finger; it mostly follows the view as it pans. At the
// end of the pan the view stands still, so the finger's own travel, counted as the pan would count it, also counts.
bool InputController::MovedPastHoldSlack() {
    if (glm::length(GetMouseWorldPosition() - _initPosition) > PropHoldSlack)
        return true;
    const float panUnitsPerPixel =
        CameraSystem::VcHomeSensitivityBase / static_cast<float>(std::max(Engine::Input::ScreenSize().x, 1));
    return glm::length(Engine::Input::MousePosition() - _initScreenPosition) * panUnitsPerPixel > PropHoldSlack;
}

void InputController::ShowHoldRing() {
    _holdRingShown = true;
    OnHoldRingShow.Invoke(Engine::Input::MousePosition(), HoldTime);
}

void InputController::HideHoldRing() {
    if (!_holdRingShown)
        return;
    _holdRingShown = false;
    OnHoldRingHide.Invoke();
}

void InputController::CancelHold() {
    HideHoldRing();
    _selectedProp = {};
    _isHolding = false;
    _isLongPressComplete = false;
}

// Signboards

void InputController::UpdateSignboard() {
    if (!Pressed())
        return;
    const std::optional<Engine::Ray> ray = MouseRay();
    if (!ray)
        return;
    const int ignored = Engine::Layers::NameToLayer("Ignore Raycast");
    const Engine::Layers::Mask mask = Engine::Layers::Everything & ~(1u << ignored);
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(*ray, Engine::Physics::Infinity, mask);
    if (!hit || !hit->collider)
        return;
    if (FindInParents<Signboard>(&hit->collider->GameObject()))
        OnPressSignboard.Invoke();
}

// Pointer geometry

Engine::Camera* InputController::Camera() {
    if (!_camera)
        _camera = Engine::Camera::Main();
    return _camera.Get();
}

glm::vec3 InputController::GetMouseWorldPosition() {
    Engine::Camera* camera = Camera();
    if (!camera)
        return glm::vec3(0);
    const glm::vec2 mouse = Engine::Input::MousePosition();
    return camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->NearClip()});
}

std::optional<Engine::Ray> InputController::MouseRay() {
    Engine::Camera* camera = Camera();
    if (!camera)
        return std::nullopt;
    return camera->ScreenPointToRay(Engine::Input::MousePosition());
}

Engine::GameObject* InputController::RaycastTransformByMouse(std::string_view layerName,
                                                             std::span<Engine::RaycastHit> buffer) {
    const std::optional<Engine::Ray> ray = MouseRay();
    if (!ray)
        return nullptr;
    const Engine::Layers::Mask mask = Engine::Layers::MaskOf({layerName});
    // Hits come nearest first; of equal distances the earlier stays first.
    const int count = Engine::Physics::RaycastNonAlloc(*ray, buffer, _raycastDistance, mask);
    if (count == 0)
        return nullptr;
    Engine::Collider* collider = buffer[0].collider.Get();
    return collider ? &collider->GameObject() : nullptr;
}

IBlock* InputController::RaycastBlockByMouse() {
    return FindInParents<IBlock>(RaycastTransformByMouse("Block", _blockResults));
}

GridLock* InputController::RaycastGridLockByMouse() {
    return FindInParents<GridLock>(RaycastTransformByMouse("GridLock", _gridLockResult));
}

IUpgradedProp* InputController::RaycastUpgradedPropByMouse() {
    return FindInParents<IUpgradedProp>(RaycastTransformByMouse("UpgradedProp", _homeResults));
}

// Where the pointer's line of sight meets the horizontal plane at height y. The ray starts on the near plane and
// runs through the camera's eye, so a perspective camera gives the eye-through-pointer line and an orthographic
// one its parallel view line.
glm::vec3 InputController::CalculatePointOnXZPlane(float y) {
    const std::optional<Engine::Ray> ray = MouseRay();
    const glm::vec3 w = GetMouseWorldPosition();
    // A view along the plane never meets it; the pointer's own point is the nearest sensible answer.
    if (!ray || std::abs(ray->direction.y) < 1e-6f)
        return {w.x, y, w.z};
    const float t = (y - ray->origin.y) / ray->direction.y;
    const glm::vec3 p = ray->GetPoint(t);
    return {p.x, y, p.z};
}

} // namespace Game
