#pragma once
// UpgradedProp: one upgradable prop of a room: its colour patterns (pattern n is entry n - 1, instantiated from the
// prop loader when first shown), how it may be moved and turned, and its bounds for clamping it into its room.
// Pattern 0 means not bought: nothing is shown, except the default look that walls and floors have. The last
// pattern of at least 1 shown stays the active one, so a prop taken out of storage shows it again.
// Misuse: showing a pattern whose look the prop loader has not loaded (the loader throws), or asking the wall
// rule of a prop that has never shown a pattern of at least 1 (it throws).
#include "board/IUpgradedProp.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "home/content/Furniture.h"
#include "home/rooms/UpgradedPropAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class MyHousePropLoader;
class MyHouseRoom;

class UpgradedProp : public Engine::Component, public IUpgradedProp {
public:
    using RotateType = HouseContent::RotateType;
    struct PatternInfo {
        bool RequestReward = false;
        bool AllowWallPenetration = false;
    };

    // Template data, set where the room template is built.
    void SetTemplate(std::vector<PatternInfo> patternInfos, bool selectScaleAnimation, bool isMovable,
                     RotateType rotateType);

    void Setup(int upgradeId, MyHousePropLoader& propLoader);
    void ChangeVisual(int patternNum);
    void ChangeInStorage(bool inStorage);
    void ResetPositionAndRotation();
    void DestroyInactiveProps();

    void PlaySelectAnimation(int patternNum);
    void StopSelectAnimation();
    void PlayPutInStorageAnimation(std::function<void()> callback);
    std::vector<int> GetRequestRewardPatterns() const;

    Engine::Bounds GetAllMeshBounds() const;
    // Relative to the prop's position, in world axes.
    Engine::Bounds CalculateLocalEnclosingBounds() const;
    bool GetActivePatternAllowWallPenetration() const;
    static glm::vec3 ClampPropInRoom(glm::vec3 position, const Engine::Bounds& propBounds,
                                     const Engine::Bounds& roomBounds);
    // Authoring: moves the prop to the middle of its children, which keep their place.
    void ChangePositionAtChildrenCenter();

    int PatternMax() const { return static_cast<int>(_patternInfos.size()); }
    int ActivePattern() const { return _activePattern; }
    MyHouseRoom* Room() const { return _room.Get(); }
    // The instance showing pattern n (1-based), or the default look for 0; null when there is none.
    Engine::GameObject* PatternObject(int patternNum) const;
    glm::vec3 LocalPosition() const;
    glm::quat Rotation() const;

    // IUpgradedProp
    int UpgradeId() const override { return _upgradeId; }
    glm::vec3 Position() const override;
    void SetPosition(glm::vec3 position) override;
    void SetRotation(glm::quat rotation) override;
    bool IsMovable() const override { return _isMovable; }
    bool IsRotatable() const override { return _rotateType != RotateType::Fixed; }
    glm::quat GetNextRotationY() const override;
    glm::vec3 ClampInRoom(glm::vec3 position) const override;

protected:
    void Awake() override;

private:
    std::string LookName(int patternNum) const;
    Engine::GameObject& Instantiate(int patternNum);

    std::vector<PatternInfo> _patternInfos;
    bool _selectScaleAnimation = true;
    bool _isMovable = true;
    RotateType _rotateType = RotateType::All;
    std::vector<Engine::Ref<Engine::Collider>> _activeColliders;
    int _activePattern = 0;
    std::unique_ptr<UpgradedPropAnimation> _animation;
    glm::vec3 _defaultLocalPosition{0};
    glm::quat _defaultLocalRotation{1, 0, 0, 0};
    Engine::Ref<Engine::GameObject> _defaultPatternObject;
    std::vector<Engine::Ref<Engine::GameObject>> _patternObjects;
    MyHousePropLoader* _propLoader = nullptr; // the builder's, which outlives every room
    Engine::Ref<MyHouseRoom> _room;
    int _upgradeId = 0;
};

} // namespace Game
