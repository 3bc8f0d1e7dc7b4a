/*
 * Steps the enabled virtual cameras each late update, then writes the live one's state to the real
 * camera on the same object. When the live one changes, the real camera's current pose and lens
 * become the start of a blend, and later updates mix from there towards the new camera's state,
 * which is read afresh each time. The start state doubles as the flag that a blend is running.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
CameraState Mix(const CameraState& from, const CameraState& to, float weight) {
    // Starting from the target means whatever is not mixed below, such as the orthographic switch,
    // takes the new value at once.
    CameraState state = to;
    state.position = glm::mix(from.position, to.position, weight);
    state.rotation = glm::slerp(from.rotation, to.rotation, weight);
    state.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, weight);
    state.lens.orthographicSize = glm::mix(from.lens.orthographicSize, to.lens.orthographicSize, weight);
    state.lens.nearClip = glm::mix(from.lens.nearClip, to.lens.nearClip, weight);
    state.lens.farClip = glm::mix(from.lens.farClip, to.lens.farClip, weight);
    return state;
}
} // namespace

Camera& CameraBrain::OutputCamera() const {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        throw std::logic_error("a camera brain needs a camera on its object");
    return *camera;
}

void CameraBrain::LateUpdate() { ManualUpdate(_ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera& camera = OutputCamera();
    const float aspect = camera.Aspect();
    // Every enabled virtual camera steps, not just the live one, and before any state is read.
    for (VirtualCamera* virtualCamera : VirtualCamera::Enabled())
        virtualCamera->Step(deltaTime, aspect);
    VirtualCamera* live = VirtualCamera::Live();
    // With none live the real camera stays where it is, and the next live one cuts in without a
    // blend.
    if (!live) {
        _active = nullptr;
        _blendFrom.reset();
        return;
    }
    if (live != _active.Get()) {
        // Blend from what the camera shows now, so a change in mid-blend carries on smoothly.
        const bool hadOne = _active.Get() != nullptr || _blendFrom.has_value();
        if (hadOne && _blend.duration > 0) {
            const Engine::Transform& transform = camera.GameObject().Transform();
            _blendFrom = CameraState{transform.Position(), transform.Rotation(),
                                     Lens{camera.FieldOfView(), camera.OrthographicSize(), camera.NearClip(),
                                          camera.FarClip(), camera.Orthographic()}};
            // Time is first added on the following update, so this one shows the easing's value at
            // 0, which for EaseInOut is the old picture.
            _blendTime = 0;
        } else {
            _blendFrom.reset();
        }
        _active = Ref<VirtualCamera>(live);
        if (const std::optional<bool> orthographic = live->Lens().orthographic)
            camera.SetOrthographic(*orthographic);
    } else if (_blendFrom) {
        _blendTime += deltaTime;
    }
    const CameraState target = live->State();
    if (_blendFrom && _blendTime < _blend.duration) {
        // At 0.15 s of 0.6, t is 0.25 and EaseInOut gives a weight of about 0.156.
        const float t = std::clamp(_blendTime / _blend.duration, 0.0f, 1.0f);
        Apply(Mix(*_blendFrom, target, _blend.easing ? _blend.easing(t) : t));
    } else {
        _blendFrom.reset();
        Apply(target);
    }
}

void CameraBrain::Apply(const CameraState& state) {
    Camera& camera = OutputCamera();
    camera.GameObject().Transform().SetPosition(state.position);
    camera.GameObject().Transform().SetRotation(state.rotation);
    camera.SetFieldOfView(state.lens.fieldOfView);
    camera.SetOrthographicSize(state.lens.orthographicSize);
    camera.SetNearClip(state.lens.nearClip);
    camera.SetFarClip(state.lens.farClip);
}

} // namespace Engine
