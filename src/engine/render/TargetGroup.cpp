/*
 * Reduces a group's members to a centre and a box, with one shared filter deciding who counts in
 * both and in the empty test.
 */
#include "engine/render/TargetGroup.h"

#include <algorithm>

namespace Engine {

namespace {
// Leaving out weights of zero and below keeps the divisor in Center positive.
bool Counts(const TargetGroupMember& member) { return member.target && member.weight > 0; }
} // namespace

void TargetGroup::AddMember(Engine::GameObject& target, float weight, float radius) {
    _targets.push_back({Ref<Engine::GameObject>(target), weight, radius});
}

bool TargetGroup::IsEmpty() const { return std::none_of(_targets.begin(), _targets.end(), Counts); }

glm::vec3 TargetGroup::Center() const {
    glm::vec3 sum{0};
    float weights = 0;
    for (const TargetGroupMember& member : _targets)
        if (Counts(member)) {
            sum += member.target->Transform().Position() * member.weight;
            weights += member.weight;
        }
    // Members at x 0 and x 10 with weights 1 and 3 give 30 / 4 = 7.5.
    return weights > 0 ? sum / weights : GameObject().Transform().Position();
}

Bounds TargetGroup::BoundingBox() const {
    std::optional<Bounds> box;
    for (const TargetGroupMember& member : _targets)
        if (Counts(member)) {
            const glm::vec3 position = member.target->Transform().Position();
            // Weight decides only whether a member is boxed, not how far its sphere reaches.
            const Bounds sphere{position - member.radius, position + member.radius};
            if (box)
                box->Encapsulate(sphere);
            else
                box = sphere;
        }
    const glm::vec3 centre = Center();
    return box.value_or(Bounds{centre, centre});
}

} // namespace Engine
