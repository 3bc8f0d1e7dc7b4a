#pragma once
// CameraSystem: the game scene's virtual cameras and the one real camera their brain drives. Exactly one view is
// switched on at a time; at home the player pans the view with one finger (with inertia) and pinches its field
// of view with two. The move operations build the tweened camera moves of the flows; every tween is linked to
// this component, so destroying the scene kills them. On the desktop the mouse wheel pinches.
// Contract: Setup hands over the cameras before the first frame; the home view follows a target object, which
// the pan moves. Misuse: moving the home camera itself (its follow puts it back every frame).
#include "control/InputController.h"
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

namespace Game {

class CameraSystem : public SingletonComponent<CameraSystem> {
public:
    enum class VcType : std::int32_t { Game = 0, Result = 1, Home = 2, Edit = 3, ColorModeFocus = 4 };

    static constexpr float VcEditBaseWidth = 9.5f;
    static constexpr float VcHomeSensitivityBase = 6.0f;
    static constexpr float VcHomeHouseIntervalX = -14.0f;
    static constexpr float VcHomeDefaultMinX = -32.0f;
    static constexpr float VcHomeMaxX = 4.0f;
    static constexpr float VcHomeMinZ = 2.0f;
    static constexpr float VcHomeMaxZ = 9.0f;
    static constexpr float VcHomeMinFov = 40.0f;
    static constexpr float VcHomeMaxFov = 70.0f;
    static constexpr float Damping = 0.93f;
    static constexpr float InertiaThreshold = 0.02f;
    // The angles of the level-clear shot: looking down 70 degrees.
    static constexpr glm::vec3 ShotAngles{70, 0, 0};

    struct Views {
        Engine::CameraBrain* brain = nullptr;
        Engine::VirtualCamera* game = nullptr;
        Engine::VirtualCamera* result = nullptr;
        Engine::VirtualCamera* home = nullptr;
        Engine::VirtualCamera* edit = nullptr;
        Engine::VirtualCamera* colorMode = nullptr;
        Engine::VirtualCamera* transition = nullptr;
        InputController* inputController = nullptr;
    };
    void Setup(const Views& views);

    Engine::Camera& Camera() const { return _brain->OutputCamera(); }
    Engine::VirtualCamera& VcGame() const { return *_vcGame; }
    Engine::VirtualCamera& VcResult() const { return *_vcGameResult; }
    Engine::VirtualCamera& VcHome() const { return *_vcHome; }
    Engine::VirtualCamera& VcEdit() const { return *_vcHomeEdit; }
    bool IsEditActive() const;
    bool IsInHome() const { return _bHomeEnabled; }

    void SwitchVirtualCamera(VcType vcType);
    // The virtual camera takes the picture the real camera shows now: orthographic size, position, rotation.
    void SetResultCameraSameAsCurrent(Engine::VirtualCamera& vc) const;
    static void SetPerspectiveSameAsOrthographic(Engine::VirtualCamera& perspectiveVc,
                                                 const Engine::VirtualCamera& orthographicVc);
    // Where a perspective camera of this vertical field of view sees the height an orthographic one of this size
    // sees, looking as the target looks; the target's height is not used.
    static glm::vec3 CalcOrthographicPositionFromFOV(float fov, float orthographicSize,
                                                     const Engine::Transform& targetTransform);

    Engine::Tween MoveToXZ(Engine::VirtualCamera& vc, glm::vec3 position, float duration);
    // The level-clear shot of an orthographic view looking straight down: it glides so the plan stands in the middle
    // of a band of the screen (fractions of the height from the top: x the upper edge, y the lower) and widens, never
    // narrows, so a plan taller or wider than the band still shows whole.
    Engine::Sequence MoveToFinishedPlan(Engine::VirtualCamera& vc, glm::vec3 centre, glm::vec2 size, glm::vec2 band,
                                        float duration);
    Engine::Sequence MoveToShot(Engine::VirtualCamera& vc, glm::vec3 centerPosition, float duration, float width,
                                float height);
    Engine::Sequence MoveToHome(Engine::VirtualCamera& vc, float duration);
    Engine::Sequence MoveToEdit(Engine::VirtualCamera& vc, float duration);
    void SetVcEditPosX(float posX);
    void SetVcHomePosXZ(glm::vec3 position);
    Engine::Tween MoveToColorMode(glm::vec3 position);
    // The chooser's focus takes the home view to a room; the view comes back to where the player had it. The first
    // call after a return keeps the place; a focus on another prop meanwhile keeps the first one.
    void RememberHomeFraming();
    // Glides the home view back to the remembered place; an empty tween when none is remembered.
    Engine::Tween ReturnToHomeFraming();
    Engine::Tween MoveToUnlockHouseAnimation(glm::vec3 position);
    // World width the real camera sees.
    float CalcWidth() const;
    // The far left of the home pan: each unlocked house beyond the first reaches one house further, up to two.
    float HomeMinX() const;

protected:
    void Update() override;

private:
    glm::vec3 GetLookCenterPos(const Engine::VirtualCamera& vc, glm::vec3 angle, glm::vec3 centerPosition,
                               float width) const;
    void SetTransitionVc();
    Engine::Sequence MoveAndTurn(Engine::VirtualCamera& vc, glm::vec3 position, glm::quat rotation, float duration,
                                 std::optional<Engine::Ease> ease);
    Engine::Tween MoveFollowTarget(glm::vec3 position, float unitsPerSecond);
    void UpdateHome();
    void PinchHome();
    void ZoomHome(float spread);
    void PanHome(glm::vec2 step);
    Engine::GameObject* HomeTarget() const { return _vcHome ? _vcHome->Follow() : nullptr; }

    Engine::Ref<Engine::CameraBrain> _brain;
    Engine::Ref<Engine::VirtualCamera> _vcGame;
    Engine::Ref<Engine::VirtualCamera> _vcGameResult;
    Engine::Ref<Engine::VirtualCamera> _vcHome;
    Engine::Ref<Engine::VirtualCamera> _vcHomeEdit;
    Engine::Ref<Engine::VirtualCamera> _vcColorMode;
    Engine::Ref<Engine::VirtualCamera> _vcTransition;
    Engine::Ref<InputController> _inputController;
    // The floor plan's half height as the scene set it up, before a narrow screen widens it.
    float _editHalfHeight = 0;
    bool _bHomeEnabled = false;
    int _unlockHouseCount = 1;
    bool _bHomeMoving = false;
    glm::vec2 _lastMousePosition{0};
    float _sensitivity = 0;
    glm::vec2 _velocity{0};
    std::optional<glm::vec3> _homeFraming;
};

} // namespace Game
