#pragma once
// BoxCollider: a box in its object's local space, given by centre and size.
#include "engine/scene/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }

protected:
    std::optional<ColliderHit> IntersectLocal(const Ray& localRay) const override;

private:
    glm::vec3 _center{0};
    glm::vec3 _size{1};
};

} // namespace Engine
