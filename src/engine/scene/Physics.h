#pragma once
// Ray casts against the colliders of active, enabled objects, filtered by layer mask. No simulation: the game
// only asks what lies under a pointer. Hits are ordered nearest first.
// Misuse: passing a ray with a zero direction (nothing is hit); keeping a hit's collider past the frame without
// checking the Ref.
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <span>

namespace Engine {

class Collider;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Ref<Engine::Collider> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

namespace Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                  Layers::Mask layerMask = Layers::Everything);
// Fills the caller's buffer with the nearest hits that fit and returns how many it wrote.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                    Layers::Mask layerMask = Layers::Everything);

} // namespace Physics

} // namespace Engine
