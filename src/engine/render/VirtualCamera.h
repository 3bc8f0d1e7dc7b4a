#pragma once
// VirtualCamera: one view the real camera can take (pose and lens). The live one is the enabled camera of highest
// priority (on a tie, the one enabled last); a CameraBrain on the real camera blends to it. A virtual camera may
// follow a target at an offset taken in the target's own frame, and frame a TargetGroup.
// Misuse: moving a virtual camera that follows a target by hand; the follow puts it back every frame.
#include "engine/core/Ref.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Engine {

struct Lens {
    float fieldOfView = 60; // vertical, degrees
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    // Left unset, the real camera keeps its own projection.
    std::optional<bool> orthographic;
};

struct CameraState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    Engine::Lens lens;
};

class VirtualCamera : public Component {
public:
    void SetPriority(int priority) { _priority = priority; }

    const Engine::Lens& Lens() const { return _lens; }
    void SetLens(const Engine::Lens& lens) { _lens = lens; }
    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float OrthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float size) { _lens.orthographicSize = size; }

    Engine::GameObject* Follow() const { return _follow.Get(); }
    void SetFollow(Engine::GameObject* target) { _follow = Ref<Engine::GameObject>(target); }
    void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }
    // Seconds to close most of the gap to the follow point; 0 follows at once.
    void SetFollowDamping(float seconds) { _followDamping = seconds; }
    // Extra room around a framed group, as a share of its size.
    void SetFramingPadding(float share) { _framingPadding = share; }

    // Moves the camera after its targets; dt in seconds. The brain calls this for every enabled virtual camera.
    void Step(float deltaTime, float aspect);
    // Puts the camera where its follow target wants it, skipping the damping.
    void Snap(float aspect) { Step(0, aspect, true); }
    CameraState State() const;

    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float deltaTime, float aspect, bool snap);
    void FrameGroup(const class TargetGroup& group, float aspect);

    int _priority = 10;
    Engine::Lens _lens;
    Ref<Engine::GameObject> _follow;
    glm::vec3 _followOffset{0};
    float _followDamping = 0;
    float _framingPadding = 0.1f;
    std::uint64_t _enabledAt = 0;
    EnabledSlot _slot;
};

} // namespace Engine
