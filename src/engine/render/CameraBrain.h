#pragma once
// CameraBrain: sits on the real camera and gives it the pose and lens of the live virtual camera, blending
// from the picture it showed to the new live camera over the blend's duration whenever the live one changes.
// Misuse: two brains on one camera; or moving the camera by hand while a virtual camera is live.
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

class Camera;

struct CameraBlend {
    float duration = 0.6f;
    // Maps blend time 0..1 to blend weight 0..1.
    std::function<float(float)> easing = EaseInOut;

    static float EaseInOut(float t) { return t * t * (3 - 2 * t); }
    static float Linear(float t) { return t; }
};

class CameraBrain : public Component {
public:
    void SetDefaultBlend(CameraBlend blend) { _blend = std::move(blend); }
    // Blends in real time, unaffected by the time scale.
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendFrom.has_value(); }
    Engine::Camera& OutputCamera() const;

    // Runs the virtual cameras and moves the output camera; the frame's late update calls this.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    void Apply(const CameraState& state);

    CameraBlend _blend;
    bool _ignoreTimeScale = false;
    Ref<VirtualCamera> _active;
    std::optional<CameraState> _blendFrom;
    float _blendTime = 0;
};

} // namespace Engine
