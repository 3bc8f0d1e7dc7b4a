#pragma once
// TargetGroup: several weighted objects that a virtual camera frames as one. Each member counts with its weight
// (0 leaves it out) and a radius around its position.
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Engine {

struct TargetGroupMember {
    Ref<Engine::GameObject> target;
    float weight = 1;
    float radius = 0;
};

class TargetGroup : public Component {
public:
    std::vector<TargetGroupMember>& Targets() { return _targets; }
    const std::vector<TargetGroupMember>& Targets() const { return _targets; }
    void AddMember(Engine::GameObject& target, float weight = 1, float radius = 0);

    // True when no live member has a weight above zero.
    bool IsEmpty() const;
    // The weighted mean of the members' positions; the group's own position when empty.
    glm::vec3 Center() const;
    // The box around every counted member's sphere; a point at Center() when empty.
    Bounds BoundingBox() const;

private:
    std::vector<TargetGroupMember> _targets;
};

} // namespace Engine
