/*
 * Tests a ray against the enabled colliders one by one and gathers the hits. Both casts share one
 * loop, which filters by layer and hands each hit to a visitor; the visitor decides what to keep.
 * Colliders come in no order of distance, so the visitors do the sorting.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"

namespace Engine::Physics {

namespace {

template <typename Visit>
void ForEachHit(const Ray& ray, float maxDistance, Layers::Mask layerMask, Visit&& visit) {
    for (Collider* collider : Collider::Enabled()) {
        // The layer test comes first, so a masked-out collider costs no intersection.
        if (!Layers::Contains(layerMask, collider->GameObject().Layer()))
            continue;
        if (const std::optional<ColliderHit> hit = collider->Intersect(ray, maxDistance))
            visit(RaycastHit{Ref<Collider>(*collider), ray.GetPoint(hit->distance), hit->normal, hit->distance});
    }
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Layers::Mask layerMask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layerMask, [&](RaycastHit hit) {
        // The strict comparison keeps the first collider visited when two are equally far.
        if (!nearest || hit.distance < nearest->distance)
            nearest = std::move(hit);
    });
    return nearest;
}

int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, Layers::Mask layerMask) {
    std::size_t count = 0;
    ForEachHit(ray, maxDistance, layerMask, [&](RaycastHit hit) {
        // Keep the nearest that fit: insert in order, dropping the farthest when full.
        if (count == results.size() && (count == 0 || !Nearer(hit, results[count - 1])))
            return;
        if (count < results.size())
            ++count;
        // When full, this is the farthest hit's slot, which gets overwritten. With two slots
        // holding distances 1 and 3, a hit at 2 replaces the 3. An empty buffer has already
        // returned above.
        std::size_t at = count - 1;
        while (at > 0 && Nearer(hit, results[at - 1])) {
            results[at] = std::move(results[at - 1]);
            --at;
        }
        results[at] = std::move(hit);
    });
    return static_cast<int>(count);
}

} // namespace Engine::Physics
