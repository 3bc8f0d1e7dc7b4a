#pragma once
// Position, rotation and scale of a scene object, and its place among ordered children.
// Space is left-handed with y up; positive yaw turns clockwise seen from above. Euler angles are kept as set, so
// quarter turns read back as exactly 0, 90, 180 and 270.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(Engine::GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Engine::GameObject& GameObject() const { return *_owner; }

    // Hierarchy
    Transform* Parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by a path of names joined with '/', or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Local pose
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale);

    // World pose
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 point) const { return glm::vec3(LocalToWorld() * glm::vec4(point, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 point) const { return glm::vec3(WorldToLocal() * glm::vec4(point, 1)); }
    glm::vec3 TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    // Grows whenever this transform or one above it moves; caches compare it instead of matrices.
    std::uint64_t Version() const;

    // Quaternion and matrix helpers in this engine's convention (Euler order: z, then x, then y).
    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat rotation);

private:
    friend class Scene;

    void MarkDirty();
    void Detach();

    Engine::GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localEuler{0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _world{1};
    mutable bool _dirty = true;
    mutable std::uint64_t _version = 1;
    mutable std::uint64_t _parentVersion = 0;
};

} // namespace Engine
