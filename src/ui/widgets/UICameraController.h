#pragma once
// UICameraController: the UI camera. Setup widens its view on screens narrower than 1080 by 1920, so the canvas's
// full width stays visible; MaxOrderInLayer hands out ever higher sorting orders from 101.
#include "data/singleton/SingletonComponent.h"
#include "engine/render/Camera.h"

namespace Game::UI {

class UICameraController : public SingletonComponent<UICameraController> {
public:
    Engine::Camera& Camera() const { return *_camera; }
    void Setup();
    int MaxOrderInLayer() { return _orderInLayer++; }

protected:
    void Awake() override;

private:
    glm::vec2 _baseResolution{1080, 1920};
    float _baseSize = 0;
    Engine::Ref<Engine::Camera> _camera;
    int _orderInLayer = 101;
};

} // namespace Game::UI
