#pragma once
// IUpgradedProp: an upgradable prop of a house room, as the pointer input moves, turns and long-presses it. Like
// IBlock it sits below both the home, which implements it on the prop's component, and the pointer input, which
// finds it on the object a ray hits or a parent.
// Contract: ClampInRoom keeps y and moves x and z only as far as needed to keep the prop's box inside its room.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game {

class IUpgradedProp {
public:
    virtual ~IUpgradedProp() = default;

    virtual int UpgradeId() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 position) = 0;
    virtual void SetRotation(glm::quat rotation) = 0;
    virtual bool IsMovable() const = 0;
    virtual bool IsRotatable() const = 0;
    // The rotation after one tap: the same pitch and roll, the next yaw of its turn rule.
    virtual glm::quat GetNextRotationY() const = 0;
    virtual glm::vec3 ClampInRoom(glm::vec3 position) const = 0;
};

} // namespace Game
