/*
 * Shows one prop of a room by keeping a slot for each look, filling it on first use and then
 * switching which instance is active. SetTemplate sizes the slots and Setup supplies the loader
 * and the room, so both must run before ChangeVisual shows anything. ChangeVisual notes the active
 * pattern and its colliders, and the storage switch, the storage animation and the bounds work
 * from those notes. ClampInRoom joins the two sides: it boxes the noted colliders, asks the room
 * for its floor area and keeps the first inside the second.
 */
#include "home/rooms/UpgradedProp.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ColliderBox.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/content/HouseCatalog.h"
#include "home/rooms/MyHouseRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

// World positions of the box's corners. The three low bits of k pick the sign on x, y and z, so k
// = 5 (binary 101) gives +x, -y, +z. All eight are needed because a turned box can reach furthest
// at any of them.
std::array<glm::vec3, 8> Corners(const Engine::BoxCollider& box) {
    const glm::vec3 c = box.Center();
    const glm::vec3 h = box.Size() * 0.5f;
    std::array<glm::vec3, 8> corners{};
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 local = c + glm::vec3((k & 1) ? h.x : -h.x, (k & 2) ? h.y : -h.y, (k & 4) ? h.z : -h.z);
        corners[static_cast<std::size_t>(k)] = box.Transform().TransformPoint(local);
    }
    return corners;
}

} // namespace

void UpgradedProp::SetTemplate(std::vector<PatternInfo> patternInfos, bool selectScaleAnimation, bool isMovable,
                               RotateType rotateType) {
    _patternInfos = std::move(patternInfos);
    _selectScaleAnimation = selectScaleAnimation;
    _isMovable = isMovable;
    _rotateType = rotateType;
    // One empty slot for each pattern. PatternObject and ChangeVisual check a number against
    // PatternMax, which counts _patternInfos, and then index this list, so the two must keep the
    // same length.
    _patternObjects.assign(_patternInfos.size(), nullptr);
}

// Remembers the placement the prop has at this moment; ResetPositionAndRotation goes back to it,
// so the prop must not be moved before this runs.
void UpgradedProp::Awake() {
    _defaultLocalPosition = Transform().LocalPosition();
    _defaultLocalRotation = Transform().LocalRotation();
}

void UpgradedProp::Setup(int upgradeId, MyHousePropLoader& propLoader) {
    _upgradeId = upgradeId;
    _propLoader = &propLoader;
    _animation = std::make_unique<UpgradedPropAnimation>();
    Engine::Transform* parent = Transform().Parent();
    // Without a parent that carries a MyHouseRoom this stays null, and ClampInRoom then returns
    // positions unchanged.
    _room = parent ? parent->GameObject().GetComponent<MyHouseRoom>() : nullptr;
}

// The loader's key is built from the names of the parent and of this object. The suffix is cut off
// by length, so the parent must exist and its name must end in it: "Kitchen_Room" has 12
// characters, minus 5 leaves "Kitchen".
std::string UpgradedProp::LookName(int patternNum) const {
    const std::string& roomName = Transform().Parent()->GameObject().Name();
    const std::string blockName = roomName.substr(0, roomName.size() - MyHouseRoom::Suffix.size());
    return HouseContent::LookName(blockName, GameObject().Name(), patternNum);
}

Engine::GameObject& UpgradedProp::Instantiate(int patternNum) {
    if (!_propLoader)
        throw std::logic_error("UpgradedProp is not set up: " + GameObject().Name());
    Engine::Ref<Engine::GameObject> instance =
        _propLoader->GetPropPrefab(LookName(patternNum)).Instantiate(&Transform());
    return *instance;
}

Engine::GameObject* UpgradedProp::PatternObject(int patternNum) const {
    if (patternNum == 0)
        return _defaultPatternObject.Get();
    if (patternNum < 1 || patternNum > PatternMax())
        return nullptr;
    return _patternObjects[static_cast<std::size_t>(patternNum - 1)].Get();
}

// Hides every existing look first and then shows the wanted one, so two never overlap. A number
// outside 0 to PatternMax returns before that and leaves the current look as it is.
void UpgradedProp::ChangeVisual(int patternNum) {
    if (patternNum < 0 || patternNum > PatternMax()) {
        Engine::Log::Warning(fmt::format("PatternNum {} is out of range.", patternNum));
        return;
    }
    if (Engine::GameObject* object = _defaultPatternObject.Get())
        object->SetActive(false);
    for (const Engine::Ref<Engine::GameObject>& slot : _patternObjects)
        if (Engine::GameObject* object = slot.Get())
            object->SetActive(false);
    // Pattern 0 returns without touching _activePattern or _activeColliders, so both still
    // describe the last numbered pattern.
    if (patternNum == 0) {
        if (!HouseContent::HasDefaultLook(GameObject().Name()))
            return;
        if (!_defaultPatternObject)
            _defaultPatternObject = Instantiate(0);
        _defaultPatternObject->SetActive(true);
        return;
    }
    Engine::Ref<Engine::GameObject>& slot = _patternObjects[static_cast<std::size_t>(patternNum - 1)];
    if (!slot)
        slot = Instantiate(patternNum);
    slot->SetActive(true);
    // Gathered after the new instance is active and the others are hidden, because clamping must
    // measure the look now on show.
    _activeColliders.clear();
    for (Engine::Collider* collider : GameObject().GetComponentsInChildren<Engine::Collider>())
        _activeColliders.emplace_back(collider);
    _activePattern = patternNum;
}

// Slot n - 1 holds pattern n: with _activePattern 2, taking out of storage wakes slot 1 and hides
// the rest. The default look is not touched, and with _activePattern 0 no slot matches.
void UpgradedProp::ChangeInStorage(bool inStorage) {
    for (std::size_t slot = 0; slot < _patternObjects.size(); ++slot)
        if (Engine::GameObject* object = _patternObjects[slot].Get())
            object->SetActive(!inStorage && static_cast<int>(slot) + 1 == _activePattern);
}

void UpgradedProp::ResetPositionAndRotation() {
    Transform().SetLocalPosition(_defaultLocalPosition);
    Transform().SetLocalRotation(_defaultLocalRotation);
}

void UpgradedProp::DestroyInactiveProps() {
    auto destroyIfHidden = [](Engine::Ref<Engine::GameObject>& slot) {
        if (Engine::GameObject* object = slot.Get(); object && !object->ActiveSelf()) {
            object->Destroy();
            // An emptied slot makes ChangeVisual build the look again when it is next asked for.
            slot = nullptr;
        }
    };
    destroyIfHidden(_defaultPatternObject);
    for (Engine::Ref<Engine::GameObject>& slot : _patternObjects)
        destroyIfHidden(slot);
}

// Works on an instance that already exists, so ChangeVisual must have shown the pattern before;
// otherwise an error is logged and nothing plays.
void UpgradedProp::PlaySelectAnimation(int patternNum) {
    if (patternNum < 1)
        return;
    Engine::GameObject* instance = PatternObject(patternNum);
    if (!instance || !_animation) {
        Engine::Log::Error(fmt::format("The instance of Pattern {} cannot be found.", patternNum));
        return;
    }
    _animation->PlaySelectAnimation(*instance, _selectScaleAnimation);
}

void UpgradedProp::StopSelectAnimation() {
    if (_animation)
        _animation->StopSelectAnimation();
}

// When the active pattern has no instance, or Setup has not run, the error is logged and the
// callback is not called.
void UpgradedProp::PlayPutInStorageAnimation(std::function<void()> callback) {
    Engine::GameObject* instance = PatternObject(_activePattern);
    if (!instance || !_animation) {
        Engine::Log::Error(fmt::format("The instance of Pattern {} cannot be found.", _activePattern));
        return;
    }
    _animation->PlayPutInStorageAnimation(*instance, std::move(callback));
}

// Turns list positions into 1-based pattern numbers: flags {false, true, true} give {2, 3}.
std::vector<int> UpgradedProp::GetRequestRewardPatterns() const {
    std::vector<int> patterns;
    for (std::size_t k = 0; k < _patternInfos.size(); ++k)
        if (_patternInfos[k].RequestReward)
            patterns.push_back(static_cast<int>(k) + 1);
    return patterns;
}

Engine::Bounds UpgradedProp::GetAllMeshBounds() const {
    std::optional<Engine::Bounds> bounds;
    for (const Engine::MeshRenderer* renderer : GameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::Bounds world = renderer->WorldBounds();
        if (bounds)
            bounds->Encapsulate(world);
        else
            bounds = world;
    }
    // With no renderer found the result is a box of no size at the prop's own position.
    const glm::vec3 position = Transform().Position();
    return bounds.value_or(Engine::Bounds{position, position});
}

// Measures how far the noted colliders reach from the prop's position, so the result stays usable
// while the prop is dragged. Other collider kinds and disabled boxes are skipped; with none left a
// default Bounds is returned.
Engine::Bounds UpgradedProp::CalculateLocalEnclosingBounds() const {
    std::optional<Engine::Bounds> bounds;
    const glm::quat rotation = Transform().Rotation();
    for (const Engine::Ref<Engine::Collider>& ref : _activeColliders) {
        const auto* box = dynamic_cast<const Engine::BoxCollider*>(ref.Get());
        if (!box || !box->IsActiveAndEnabled())
            continue;
        for (const glm::vec3& corner : Corners(*box)) {
            // The inverse transform takes the position and the turn out, and the rotation puts the
            // turn back. A box reaching 1 on x and 0.5 on z, on a prop turned 90 degrees about y,
            // thus reaches 0.5 on x and 1 on z.
            const glm::vec3 relative = rotation * Transform().InverseTransformPoint(corner);
            if (bounds)
                bounds->Encapsulate(relative);
            else
                bounds = Engine::Bounds{relative, relative};
        }
    }
    return bounds.value_or(Engine::Bounds{});
}

bool UpgradedProp::GetActivePatternAllowWallPenetration() const {
    if (_activePattern < 1 || _activePattern > PatternMax())
        throw std::out_of_range(fmt::format("PatternNum {} is out of range.", _activePattern));
    return _patternInfos[static_cast<std::size_t>(_activePattern - 1)].AllowWallPenetration;
}

// Moves the limits inwards by the prop's reach: a room from -0.5 to 3.5 and a prop reaching from
// -1 to 1 allow 0.5 to 2.5, so x = 3 becomes 2.5. Height is left alone.
glm::vec3 UpgradedProp::ClampPropInRoom(glm::vec3 position, const Engine::Bounds& propBounds,
                                        const Engine::Bounds& roomBounds) {
    // When the prop is wider than the room the limits cross; the lower one wins, wherever the prop was.
    auto clamp = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
    position.x = clamp(position.x, roomBounds.min.x - propBounds.min.x, roomBounds.max.x - propBounds.max.x);
    position.z = clamp(position.z, roomBounds.min.z - propBounds.min.z, roomBounds.max.z - propBounds.max.z);
    return position;
}

glm::vec3 UpgradedProp::ClampInRoom(glm::vec3 position) const {
    MyHouseRoom* room = Room();
    if (!room)
        return position;
    // The pattern's wall rule is handed over as ignoreWallThickness, so a look that may enter the
    // wall gets the floor up to the rim. Reading that rule throws until a numbered pattern has
    // been shown.
    return ClampPropInRoom(position, CalculateLocalEnclosingBounds(),
                           room->CalculateRoomBounds(GetActivePatternAllowWallPenetration()));
}

// Works out the next turn without applying it; the caller passes it to SetRotation. BackToLeft
// swaps 0 and -90, LeftToBack swaps 0 and 90, and from any other angle both go to 0. All adds a
// quarter turn, so 45 becomes 135. The x and z angles are kept.
glm::quat UpgradedProp::GetNextRotationY() const {
    const glm::vec3 euler = Engine::Transform::QuatToEuler(Transform().Rotation());
    const float y = Engine::NormalizeDegrees(euler.y);
    float next = 0;
    switch (_rotateType) {
    case RotateType::Fixed:
        next = 0;
        break;
    case RotateType::BackToLeft:
        next = y == 0 ? -90.0f : 0.0f;
        break;
    case RotateType::LeftToBack:
        next = y == 0 ? 90.0f : 0.0f;
        break;
    case RotateType::All:
        next = y + 90.0f;
        break;
    default:
        throw std::out_of_range("rotateType");
    }
    return Engine::Transform::EulerToQuat({Engine::NormalizeDegrees(euler.x), next, Engine::NormalizeDegrees(euler.z)});
}

// Moving the prop carries its children along, so their world positions are noted first and written
// back afterwards. Children at x = 1 and x = 3 put the prop at 2 and end at 1 and 3 again.
void UpgradedProp::ChangePositionAtChildrenCenter() {
    const std::vector<Engine::Transform*>& children = Transform().Children();
    if (children.empty())
        return;
    glm::vec3 sum{0};
    std::vector<glm::vec3> positions;
    positions.reserve(children.size());
    for (const Engine::Transform* child : children)
        positions.push_back(child->Position());
    for (const glm::vec3& p : positions)
        sum += p;
    Transform().SetPosition(sum / static_cast<float>(positions.size()));
    for (std::size_t k = 0; k < children.size(); ++k)
        children[k]->SetPosition(positions[k]);
}

glm::vec3 UpgradedProp::Position() const { return Transform().Position(); }
void UpgradedProp::SetPosition(glm::vec3 position) { Transform().SetPosition(position); }
glm::quat UpgradedProp::Rotation() const { return Transform().Rotation(); }
void UpgradedProp::SetRotation(glm::quat rotation) { Transform().SetRotation(rotation); }
glm::vec3 UpgradedProp::LocalPosition() const { return Transform().LocalPosition(); }

} // namespace Game
