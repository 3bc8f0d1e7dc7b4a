/*
 * Keeps each object's local position, rotation and scale, its place in the tree, and a world
 * matrix worked out on demand. Setters change local values and mark only their own transform
 * dirty. LocalToWorld refreshes the parents first, then rebuilds its matrix if it is dirty or the
 * parent's version has moved on. World setters convert to the parent's space and go through the
 * local ones. Rotation is held twice, as a quaternion and as Euler degrees, and both must change
 * together.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

namespace Engine {
namespace {

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies scale first, then rotation; the last column adds
    // the position.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1);
    return m;
}

// Splits a matrix without shear into position, rotation and scale.
void Decompose(const glm::mat4& m, glm::vec3& position, glm::quat& rotation, glm::vec3& scale) {
    position = glm::vec3(m[3]);
    // Column lengths lose their sign, so a mirrored matrix, one with a negative determinant, gets
    // its flip on x. A scale of (1, -1, 1) comes back as (-1, 1, 1) with a half turn about z.
    scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
    if (glm::determinant(glm::mat3(m)) < 0)
        scale.x = -scale.x;
    // A zero scale divides by 1 instead, which avoids 0 / 0.
    glm::mat3 r(glm::vec3(m[0]) / (scale.x == 0 ? 1 : scale.x), glm::vec3(m[1]) / (scale.y == 0 ? 1 : scale.y),
                glm::vec3(m[2]) / (scale.z == 0 ? 1 : scale.z));
    rotation = glm::normalize(glm::quat_cast(r));
}

} // namespace

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Turns about z first, then x, then y; QuatToEuler relies on this same order.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(glm::quat rotation) {
    // For R = Ry * Rx * Rz: sin x = -R(1,2); glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart, so y takes the whole turn. Angles (90, 30, 10) come back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {NormalizeDegrees(d.x), NormalizeDegrees(d.y), NormalizeDegrees(d.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses itself and its own descendants: a cycle would make the walks up the parents endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Read before Detach, while the old parent still counts.
    const glm::mat4 world = LocalToWorld();
    Detach();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    if (worldPositionStays) {
        // Under an unturned, unscaled parent at x = 10, an object at world x = 12 gets local x =
        // 2. Without worldPositionStays the local values are kept and the object moves with its
        // new parent.
        const glm::mat4 local = parent ? glm::inverse(parent->LocalToWorld()) * world : world;
        glm::quat rotation;
        Decompose(local, _localPosition, rotation, _localScale);
        _localRotation = rotation;
        _localEuler = QuatToEuler(rotation);
    }
    // Needed even if no local value changed: the new parent's version may happen to equal the
    // stored one.
    MarkDirty();
    _owner->RefreshActive();
}

void Transform::Detach() {
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = nullptr;
}

int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    // Taken out first, so the index counts among the others: in A, B, C, moving A to 1 gives B, A,
    // C. A negative or too large index means last.
    std::erase(siblings, this);
    const auto count = static_cast<int>(siblings.size());
    const int at = (index < 0 || index > count) ? count : index;
    siblings.insert(siblings.begin() + at, this);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_owner->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name, so a failed branch goes on to the next: "Body/Hand" tries
        // every child named "Body" until one has a "Hand".
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    _localRotation = glm::normalize(rotation);
    _localEuler = QuatToEuler(_localRotation);
    MarkDirty();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    // Stored from the input, not derived from the quaternion, so x = 120 does not turn into the
    // equal rotation (60, 180, 180).
    _localEuler = {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
    _localRotation = EulerToQuat(degrees);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(glm::quat rotation) {
    // Undoes the parent's rotation, so that parent times local gives the rotation asked for.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return _parent ? QuatToEuler(Rotation()) : _localEuler; }

void Transform::SetEulerAngles(glm::vec3 degrees) {
    if (_parent)
        SetRotation(EulerToQuat(degrees));
    else
        SetLocalEulerAngles(degrees);
}

// Multiplies axis by axis and ignores rotation, so it is exact only while the axes of parent and
// child line up.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

const glm::mat4& Transform::LocalToWorld() const {
    if (_parent) {
        // This call must come before the version test, since it may raise the parent's version. If
        // a grandparent moved, the parent goes from version 4 to 5 here, and a child that stored 4
        // rebuilds.
        const glm::mat4& parentWorld = _parent->LocalToWorld();
        if (_dirty || _parentVersion != _parent->_version) {
            _world = parentWorld * Compose(_localPosition, _localRotation, _localScale);
            _parentVersion = _parent->_version;
            _dirty = false;
            ++_version;
        }
    } else if (_dirty) {
        _world = Compose(_localPosition, _localRotation, _localScale);
        _dirty = false;
        ++_version;
    }
    return _world;
}

std::uint64_t Transform::Version() const {
    // Refreshes first, so a change in any ancestor shows in the number.
    LocalToWorld();
    return _version;
}

// Children are not visited; they notice through the version on their next read.
void Transform::MarkDirty() { _dirty = true; }

} // namespace Engine
