#pragma once
// CameraController: keeps a fixed orthographic camera wide enough: at least BaseWidth world units across,
// whatever the screen's proportion. It sits on the camera's object.
#include "data/singleton/SingletonComponent.h"
#include "engine/render/Camera.h"

namespace Game {

class CameraController : public SingletonComponent<CameraController> {
public:
    static constexpr float BaseWidth = 10.2f;

    Engine::Camera& Camera() const;
    bool Enabled() const { return Camera().Enabled(); }
    void SetEnabled(bool enabled) { Camera().SetEnabled(enabled); }
    // Switches the camera on and widens it when the screen is narrow.
    void Setup();
};

} // namespace Game
