/*
 * Casts world rays against shapes defined in local space and keeps the shared list of enabled
 * colliders. Intersect carries the ray into local space, lets IntersectLocal find the hit, then
 * converts distance and normal back. Each collider remembers its index in the list, so leaving
 * needs no search.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Non-owning: each collider leaves in OnDisable, which runs before it is destroyed.
std::vector<Collider*>& List() {
    static std::vector<Collider*> list;
    return list;
}
} // namespace

std::optional<ColliderHit> Collider::Intersect(const Ray& worldRay, float maxDistance) const {
    const Engine::Transform& transform = GameObject().Transform();
    const glm::mat4 toLocal = transform.WorldToLocal();
    const glm::vec3 localOrigin = glm::vec3(toLocal * glm::vec4(worldRay.origin, 1));
    const glm::vec3 localStep = glm::mat3(toLocal) * worldRay.direction; // one world unit along the ray
    const float stepLength = glm::length(localStep);
    if (stepLength <= 0)
        return std::nullopt;
    const std::optional<ColliderHit> local = IntersectLocal({localOrigin, localStep / stepLength});
    if (!local)
        return std::nullopt;
    // For an object scaled by 2 and a unit direction, stepLength is 0.5, so a local distance of 3
    // is 6 in the world.
    const float distance = local->distance / stepLength;
    if (distance > maxDistance)
        return std::nullopt;
    // The transposed inverse keeps normals perpendicular to the surface under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
    return ColliderHit{distance, glm::normalize(normalMatrix * local->normal)};
}

const std::vector<Collider*>& Collider::Enabled() { return List(); }

void Collider::OnEnable() {
    if (_slot != static_cast<std::size_t>(-1))
        return;
    _slot = List().size();
    List().push_back(this);
}

void Collider::OnDisable() {
    std::vector<Collider*>& list = List();
    if (_slot >= list.size() || list[_slot] != this)
        return;
    // The last collider fills the gap, so list order changes. If this one is last it moves onto
    // itself, which is why its slot is reset only at the end.
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
    _slot = static_cast<std::size_t>(-1);
}

} // namespace Engine
