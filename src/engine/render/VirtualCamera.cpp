/*
 * Moves virtual cameras after their targets and picks the one whose view counts. OnEnable and
 * OnDisable keep a shared list of enabled cameras, which Live searches. Step writes the new pose
 * into the object's Transform, and State reads it back together with the lens. A follow target
 * with a non-empty TargetGroup is framed as a whole; otherwise the camera heads for the target's
 * point plus the offset.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/TargetGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
EnabledList<VirtualCamera>& List() {
    static EnabledList<VirtualCamera> list;
    return list;
}

// From Step, the group branch is reached only for an empty group, since a filled one goes to
// FrameGroup.
glm::vec3 Aim(const Engine::GameObject& target) {
    if (const TargetGroup* group = target.GetComponent<TargetGroup>())
        return group->Center();
    return target.Transform().Position();
}

} // namespace

void VirtualCamera::Step(float deltaTime, float aspect) { Step(deltaTime, aspect, false); }

void VirtualCamera::Step(float deltaTime, float aspect, bool snap) {
    Engine::Transform& transform = GameObject().Transform();
    if (Engine::GameObject* follow = _follow.Get()) {
        const TargetGroup* group = follow->GetComponent<TargetGroup>();
        if (group && !group->IsEmpty()) {
            FrameGroup(*group, aspect);
        } else {
            const glm::vec3 wanted = Aim(*follow) + follow->Transform().Rotation() * _followOffset;
            // Testing the damping here also keeps the division below away from zero. With damping
            // 1 and deltaTime 1 the share is 1 - e^-3, about 0.95. Snap passes deltaTime 0, which
            // would move nothing without the flag.
            const bool instant = snap || _followDamping <= 0;
            // Frame-rate independent: the same share of the gap closes per second at any frame rate.
            const float share = instant ? 1.0f : 1.0f - std::exp(-deltaTime * 3.0f / _followDamping);
            transform.SetPosition(glm::mix(transform.Position(), wanted, share));
        }
    }
}

void VirtualCamera::FrameGroup(const TargetGroup& group, float aspect) {
    Engine::Transform& transform = GameObject().Transform();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0), up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 centre = group.Center();
    const Bounds box = group.BoundingBox();
    // The group's extent across the view, measured on the box's corners.
    float halfWidth = 0, halfHeight = 0, halfDepth = 0;
    // Each bit of the number picks max or min on one axis: corner 5 (binary 101) is max x, min y,
    // max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
        halfWidth = std::max(halfWidth, std::fabs(glm::dot(p - centre, right)));
        halfHeight = std::max(halfHeight, std::fabs(glm::dot(p - centre, up)));
        halfDepth = std::max(halfDepth, std::fabs(glm::dot(p - centre, forward)));
    }
    const float padding = 1 + _framingPadding;
    // Keeps a zero aspect, as from a collapsed window, out of the divisions below.
    const float safeAspect = std::max(aspect, 1e-3f);
    if (_lens.orthographic.value_or(false)) {
        // The size is half the view's height, so the width counts divided by the aspect: half
        // width 8 at aspect 2 needs 4. This replaces the size set in the lens.
        _lens.orthographicSize = std::max(halfHeight, halfWidth / safeAspect) * padding;
        // Leaves 10 units between the near plane and the closest corner of the box.
        transform.SetPosition(centre - forward * (halfDepth + _lens.nearClip + 10));
        return;
    }
    const float tanHalf = std::tan(glm::radians(_lens.fieldOfView) * 0.5f);
    // The extents must fit at the box's front, hence the added halfDepth. With a 90 degree view
    // (tanHalf 1), half height 2, half width 6, aspect 2, padding 1.1 and half depth 1: max(2, 3)
    // * 1.1 + 1 = 4.3.
    const float distance = std::max(halfHeight / tanHalf, halfWidth / (tanHalf * safeAspect)) * padding + halfDepth;
    transform.SetPosition(centre - forward * distance + _followOffset);
}

CameraState VirtualCamera::State() const {
    return {GameObject().Transform().Position(), GameObject().Transform().Rotation(), _lens};
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : List().Members())
        if (!best || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_enabledAt > best->_enabledAt))
            best = camera;
    return best;
}

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() { return List().Members(); }

void VirtualCamera::OnEnable() {
    static std::uint64_t enabled = 0;
    // The count grows with every enabling, so no two enabled cameras tie in Live and list order
    // does not matter.
    _enabledAt = ++enabled;
    List().Add(*this, _slot);
}

void VirtualCamera::OnDisable() { List().Remove(_slot); }

} // namespace Engine
