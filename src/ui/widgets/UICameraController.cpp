/*
 * Setup scales from the size Awake stored, not from the camera's current size, so calling it again
 * does not widen the view twice.
 */
#include "ui/widgets/UICameraController.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game::UI {

void UICameraController::Awake() {
    _camera = GetComponent<Engine::Camera>();
    if (!_camera)
        throw std::logic_error("the UI camera controller needs a camera on its own object");
    _baseSize = _camera->OrthographicSize();
}

void UICameraController::Setup() {
    const float baseAspect = _baseResolution.x / _baseResolution.y;
    const float aspect = _camera->Aspect();
    // At aspect 0.45 the size grows by 0.5625 / 0.45 = 1.25.
    if (aspect < baseAspect)
        _camera->SetOrthographicSize(baseAspect / aspect * _baseSize);
}

} // namespace Game::UI
