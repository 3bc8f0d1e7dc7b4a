#pragma once
// ResultCameraController: a perspective camera of its own for the level-clear shot, which can take the main
// camera's picture, move over a point, frame a width, and circle a point. It starts disabled.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace Game {

class ResultCameraController : public SingletonComponent<ResultCameraController> {
public:
    static constexpr float ResultAngle = 70.0f;
    static constexpr float RotateSpeed = 20.0f;

    Engine::Camera& Camera() const;
    bool Enabled() const { return Camera().Enabled(); }
    void SetEnabled(bool enabled) { Camera().SetEnabled(enabled); }
    // Stops circling and switches the camera off.
    void Reset();
    // Takes the main camera's rotation, from where this camera sees what the orthographic main camera sees.
    void SetPosition(const Engine::Camera& mainCamera);
    Engine::Tween MoveToOverhead(glm::vec3 centerPosition, float duration);
    Engine::Sequence MoveToShot(glm::vec3 centerPosition, float duration, float width);
    void PlayRotateAround(glm::vec3 centerPosition);

protected:
    void Awake() override;
    void Update() override;

private:
    bool _bRotateAround = false;
    glm::vec3 _centerPosition{0};
};

} // namespace Game
