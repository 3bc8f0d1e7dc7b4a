#pragma once
// Collider: a shape that ray casts can hit, in its object's local space. Only colliders of active objects that
// are themselves enabled take part; their object's layer decides which masks see them.
// Misuse: expecting a hit from inside a box (a ray that starts inside hits the far side, as a pointer would not).
#include "engine/scene/Component.h"
#include "engine/scene/Physics.h"

#include <cstddef>
#include <optional>

namespace Engine {

struct ColliderHit {
    float distance;
    glm::vec3 normal;
};

class Collider : public Component {
public:
    // The nearest crossing of a world ray within maxDistance.
    std::optional<ColliderHit> Intersect(const Ray& worldRay, float maxDistance) const;

    static const std::vector<Collider*>& Enabled();

protected:
    // The same in local space; distances are local too, the caller converts.
    virtual std::optional<ColliderHit> IntersectLocal(const Ray& localRay) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = static_cast<std::size_t>(-1);
};

} // namespace Engine
