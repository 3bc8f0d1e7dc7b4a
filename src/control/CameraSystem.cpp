/*
 * Decides which virtual camera is live and moves the views between game, result, home and plan.
 * Moves to the home or the plan run on a separate transition camera, which starts from what the
 * output camera shows and stays enabled until SwitchVirtualCamera turns it off. The home view is
 * steered through its follow target: focus moves, panning and inertia all shift that target, while
 * pinching changes the field of view. Setup must hand over the cameras first, and the home
 * gestures run only while the home or the colour chooser is the chosen view.
 */
#include "control/CameraSystem.h"

#include "control/CameraTweens.h"
#include "control/HomeQueries.h"
#include "control/InputUtils.h"
#include "engine/async/Tweens.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace Game {
namespace {

constexpr float PinchFovPerPixel = -0.1f;
// Around the finished plan's cells, for the doors that stick out.
constexpr float FinishedPlanMargin = 0.7f;
// Units a second of the chooser's focus, there and back.
constexpr float FocusSpeed = 10.0f;

using CameraTweens::Euler;
using CameraTweens::MovePosition;
using CameraTweens::TurnTo;

float Tan(float fovDegrees) { return CameraTweens::HalfTan(fovDegrees); }

} // namespace

void CameraSystem::Setup(const Views& views) {
    _brain = views.brain;
    _vcGame = views.game;
    _vcGameResult = views.result;
    _vcHome = views.home;
    _vcHomeEdit = views.edit;
    // Kept from the start because MoveToEdit overwrites the camera's size; fitting from the
    // changed size would never let the plan return to its own height.
    _editHalfHeight = views.edit ? views.edit->OrthographicSize() : 0;
    _vcColorMode = views.colorMode;
    _vcTransition = views.transition;
    _inputController = views.inputController;
}

bool CameraSystem::IsEditActive() const {
    return _brain && _vcHomeEdit && _brain->ActiveVirtualCamera() == _vcHomeEdit.Get();
}

// Call this once a move on the transition camera has ended: it is what switches that camera off
// and hands the view to the real one.
void CameraSystem::SwitchVirtualCamera(VcType vcType) {
    const std::pair<VcType, Engine::VirtualCamera*> views[] = {{VcType::Game, _vcGame.Get()},
                                                               {VcType::Result, _vcGameResult.Get()},
                                                               {VcType::Home, _vcHome.Get()},
                                                               {VcType::Edit, _vcHomeEdit.Get()},
                                                               {VcType::ColorModeFocus, _vcColorMode.Get()}};
    // Off first, so the one switched on is the last enabled and wins any tie.
    for (const auto& [type, vc] : views)
        if (vc && type != vcType)
            vc->SetEnabled(false);
    if (Engine::VirtualCamera* transition = _vcTransition.Get())
        transition->SetEnabled(false);
    for (const auto& [type, vc] : views)
        if (vc && type == vcType)
            vc->SetEnabled(true);
    _bHomeEnabled = vcType == VcType::Home || vcType == VcType::ColorModeFocus;
    // Counted only on entering, so a house unlocked while the home is showing widens the pan range
    // at the next switch.
    if (_bHomeEnabled)
        _unlockHouseCount = HomeQueries::GetUnlockHouseCount();
}

void CameraSystem::SetResultCameraSameAsCurrent(Engine::VirtualCamera& vc) const {
    const Engine::Camera& output = Camera();
    vc.SetOrthographicSize(output.OrthographicSize());
    vc.Transform().SetPosition(output.Transform().Position());
    vc.Transform().SetRotation(output.Transform().Rotation());
}

// The perspective camera keeps its field of view; only its distance is chosen, so that the ground
// fills the same height as in the orthographic view.
void CameraSystem::SetPerspectiveSameAsOrthographic(Engine::VirtualCamera& perspectiveVc,
                                                    const Engine::VirtualCamera& orthographicVc) {
    perspectiveVc.Transform().SetRotation(orthographicVc.Transform().Rotation());
    perspectiveVc.Transform().SetPosition(CalcOrthographicPositionFromFOV(
        perspectiveVc.FieldOfView(), orthographicVc.OrthographicSize(), orthographicVc.Transform()));
}

glm::vec3 CameraSystem::CalcOrthographicPositionFromFOV(float fov, float orthographicSize,
                                                        const Engine::Transform& targetTransform) {
    // With a half height of 5 and a Tan of 0.5 the camera stands 10 units back. It backs away from
    // the ground point straight below the target, whose own height is ignored.
    const float distance = orthographicSize / Tan(fov);
    const glm::vec3 target = targetTransform.Position();
    return glm::vec3(target.x, 0, target.z) - targetTransform.Forward() * distance;
}

// Keeps the height the camera has at the call; the y of the given position is ignored.
Engine::Tween CameraSystem::MoveToXZ(Engine::VirtualCamera& vc, glm::vec3 position, float duration) {
    Engine::Transform& t = vc.Transform();
    return MovePosition(t, {position.x, t.Position().y, position.z}, duration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(vc);
}

Engine::Sequence CameraSystem::MoveToFinishedPlan(Engine::VirtualCamera& vc, glm::vec3 centre, glm::vec2 size,
                                                  glm::vec2 band, float duration) {
    // The floor of 0.1 keeps the division below finite when the band is empty or reversed.
    const float share = std::max(band.y - band.x, 0.1f);
    const glm::vec2 framed = size + 2 * FinishedPlanMargin;
    const float start = vc.OrthographicSize();
    // The view never zooms in, as start is one of the candidates. A plan of 8 by 6 is framed as
    // 9.4 by 7.4; with a share of 0.5 and an aspect of 0.5625 the height needs 7.4 and the width
    // about 8.36, so the width decides.
    const float end = std::max({start, framed.y / share / 2, framed.x / Camera().Aspect() / 2});
    // Screen up is world +z: a band above the screen's middle puts the camera below the plan.
    const float bandMiddle = (band.x + band.y) / 2;
    const glm::vec3 to{centre.x, vc.Transform().Position().y, centre.z + (bandMiddle - 0.5f) * 2 * end};
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(MoveToXZ(vc, to, duration))
        .Join(Engine::Tweens::Value<float>(start, end, duration,
                                           [view = Engine::Ref<Engine::VirtualCamera>(vc)](float value) {
                                               if (view)
                                                   view->SetOrthographicSize(value);
                                           })
                  .SetLink(vc));
    sequence.SetLink(*this);
    return sequence;
}

// The height is not used: the distance comes from the width alone. No ease is given, so both
// tweens keep their default.
Engine::Sequence CameraSystem::MoveToShot(Engine::VirtualCamera& vc, glm::vec3 centerPosition, float duration,
                                          float width, float /*height*/) {
    return MoveAndTurn(vc, GetLookCenterPos(vc, ShotAngles, centerPosition, width), Euler(ShotAngles), duration,
                       std::nullopt);
}

// Moves the transition camera, not the one passed in. The home camera's pose is read once, here,
// so place the home target before calling.
Engine::Sequence CameraSystem::MoveToHome(Engine::VirtualCamera& /*vc*/, float duration) {
    SetTransitionVc();
    const Engine::Transform& home = _vcHome->Transform();
    return MoveAndTurn(*_vcTransition, home.Position(), home.Rotation(), duration, Engine::Ease::Linear);
}

Engine::Sequence CameraSystem::MoveToEdit(Engine::VirtualCamera& vc, float duration) {
    // The plan's own height, or more on a narrow screen so the whole plan still shows across; never less, or a
    // wide screen would push the plan under the buttons at the top.
    const float fitWidth = VcEditBaseWidth * 0.5f / Camera().Aspect();
    _vcHomeEdit->SetOrthographicSize(std::max(_editHalfHeight, fitWidth));
    // Has to follow the size change above, since the distance is worked out from the new size.
    const glm::vec3 end =
        CalcOrthographicPositionFromFOV(vc.FieldOfView(), _vcHomeEdit->OrthographicSize(), _vcHomeEdit->Transform());
    SetTransitionVc();
    return MoveAndTurn(*_vcTransition, end, _vcHomeEdit->Transform().Rotation(), duration, Engine::Ease::Linear);
}

Engine::Sequence CameraSystem::MoveAndTurn(Engine::VirtualCamera& vc, glm::vec3 position, glm::quat rotation,
                                           float duration, std::optional<Engine::Ease> ease) {
    Engine::Tween move = MovePosition(vc.Transform(), position, duration);
    Engine::Tween turn = TurnTo(vc.Transform(), rotation, duration);
    // Both tweens take the same ease, or the position and the turn would fall out of step on the
    // way.
    if (ease) {
        move.SetEase(*ease);
        turn.SetEase(*ease);
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(move).Join(turn);
    sequence.SetLink(*this);
    return sequence;
}

void CameraSystem::SetVcEditPosX(float posX) {
    glm::vec3 p = _vcHomeEdit->Transform().Position();
    p.x = posX;
    _vcHomeEdit->Transform().SetPosition(p);
}

// Shifts the follow target on the ground rather than the camera itself; without a target nothing
// happens.
void CameraSystem::SetVcHomePosXZ(glm::vec3 position) {
    Engine::GameObject* target = HomeTarget();
    if (!target)
        return;
    target->Transform().SetPosition({position.x, 0, position.z});
    // Placed at once, so no catching-up is seen.
    _vcHome->Snap(Camera().Aspect());
}

Engine::Tween CameraSystem::MoveToColorMode(glm::vec3 position) { return MoveFollowTarget(position, FocusSpeed); }

// The first framing remembered wins: moving on from prop to prop does not replace it until
// ReturnToHomeFraming has taken it.
void CameraSystem::RememberHomeFraming() {
    if (const Engine::GameObject* target = HomeTarget(); target && !_homeFraming)
        _homeFraming = target->Transform().Position();
}

Engine::Tween CameraSystem::ReturnToHomeFraming() {
    // Taking the framing also clears it, so a second call returns an empty tween and the next
    // focus can remember a new one.
    const std::optional<glm::vec3> framing = std::exchange(_homeFraming, std::nullopt);
    return framing ? MoveFollowTarget(*framing, FocusSpeed) : Engine::Tween{};
}

Engine::Tween CameraSystem::MoveToUnlockHouseAnimation(glm::vec3 position) { return MoveFollowTarget(position, 20.0f); }

Engine::Tween CameraSystem::MoveFollowTarget(glm::vec3 position, float unitsPerSecond) {
    Engine::GameObject* target = HomeTarget();
    if (!target)
        return {};
    const glm::vec3 to(position.x, 0, position.z);
    // Five units at a speed of 10 take half a second; thirty would take three, but are cut to one,
    // so long moves run faster than the given speed.
    const float duration = std::min(glm::distance(target->Transform().Position(), to) / unitsPerSecond, 1.0f);
    return MovePosition(target->Transform(), to, duration).SetEase(Engine::Ease::Linear).SetLink(*target);
}

float CameraSystem::CalcWidth() const {
    const Engine::Camera& output = Camera();
    return 2 * output.OrthographicSize() * output.Aspect();
}

float CameraSystem::HomeMinX() const {
    // None or one house gives the default edge, two shift it by one interval, and three or more by
    // two.
    return VcHomeDefaultMinX + VcHomeHouseIntervalX * static_cast<float>(std::clamp(_unlockHouseCount - 1, 0, 2));
}

glm::vec3 CameraSystem::GetLookCenterPos(const Engine::VirtualCamera& vc, glm::vec3 angle, glm::vec3 centerPosition,
                                         float width) const {
    // A margin of 0.75 units each side; a screen wider than 9:16 does not bring the camera closer.
    const float aspect = std::min(Camera().Aspect(), 0.5625f);
    // A width of 7.5 becomes 9 with its margins; at 0.5625 that is 16 units high, so 8 is divided
    // by Tan. A narrower screen moves the camera further back.
    const float distance = (width + 1.5f) / aspect * 0.5f / Tan(vc.FieldOfView());
    return centerPosition - Euler(angle) * glm::vec3(0, 0, 1) * distance;
}

// Starts the transition camera on the current picture, so the move that follows begins without a
// jump.
void CameraSystem::SetTransitionVc() {
    Engine::VirtualCamera& transition = *_vcTransition;
    const Engine::Camera& output = Camera();
    transition.Transform().SetRotation(output.Transform().Rotation());
    Engine::Lens lens = transition.Lens();
    lens.orthographic = false;
    // An orthographic output has no field of view to copy, so the transition keeps its own and
    // takes a matching distance. A perspective output is copied in both position and field of
    // view.
    if (output.Orthographic()) {
        transition.Transform().SetPosition(
            CalcOrthographicPositionFromFOV(lens.fieldOfView, output.OrthographicSize(), output.Transform()));
    } else {
        transition.Transform().SetPosition(output.Transform().Position());
        lens.fieldOfView = output.FieldOfView();
    }
    transition.SetLens(lens);
    transition.SetEnabled(true);
}

// Home control

void CameraSystem::Update() {
    // PanHome uses the target without checking it, so this test has to stay ahead of UpdateHome.
    if (_bHomeEnabled && _vcHome && HomeTarget())
        UpdateHome();
}

void CameraSystem::UpdateHome() {
    if (_inputController && _inputController->IsMoveRotationMode()) {
        _bHomeMoving = false;
        return;
    }
    if (Engine::Input::TouchCount() == 2) {
        PinchHome();
        // Ending the pan here means the finger left after a pinch does not drag the view from an
        // outdated position; a new press is needed.
        _bHomeMoving = false;
        return;
    }
    // The desktop's wheel pinches; it neither starts nor ends a pan.
    if (const float wheel = Engine::Input::PinchDelta(); wheel != 0)
        ZoomHome(wheel);
    const glm::vec2 mouse = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        // A press on the interface leaves _bHomeMoving unset, so the drag that follows is ignored
        // below.
        if (InputUtils::IsPointerOverUIObject())
            return;
        _lastMousePosition = mouse;
        _bHomeMoving = true;
        // Divided by the screen's width in pixels, so a swipe across the whole screen pans equally
        // far at every resolution.
        _sensitivity = VcHomeSensitivityBase / static_cast<float>(Engine::Input::ScreenSize().x);
        _velocity = glm::vec2(0);
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        // The velocity is left as it was: the last drag step carries on as inertia from the next
        // frame.
        _bHomeMoving = false;
    } else if (Engine::Input::GetMouseButton(0)) {
        if (!_bHomeMoving)
            return;
        const glm::vec2 step = (mouse - _lastMousePosition) * _sensitivity;
        PanHome(step);
        _velocity = step;
        _lastMousePosition = mouse;
    } else if (glm::length(_velocity) > InertiaThreshold) {
        // Velocity is a step per frame, not per second; it shrinks by Damping each frame until it
        // falls to the threshold and is zeroed.
        _velocity *= Damping;
        PanHome(_velocity);
    } else {
        _velocity = glm::vec2(0);
    }
}

void CameraSystem::PinchHome() {
    const Engine::Touch& a = Engine::Input::GetTouch(0);
    const Engine::Touch& b = Engine::Input::GetTouch(1);
    const float distance = glm::distance(a.position, b.position);
    // Taking each finger's movement off its position gives the gap one frame ago: 180 pixels then
    // and 200 now is a spread of 20.
    const float previous = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    Engine::Log::Info(
        fmt::format("distance: {}, prevDistance: {}, deltaDistance: {}", distance, previous, distance - previous));
    ZoomHome(distance - previous);
}

// Spreading the fingers zooms in.
void CameraSystem::ZoomHome(float spread) {
    // A spread of 20 narrows the field of view by 2 degrees, within the limits below.
    const float fov = _vcHome->FieldOfView() + spread * PinchFovPerPixel;
    _vcHome->SetFieldOfView(std::clamp(fov, VcHomeMinFov, VcHomeMaxFov));
}

// The world follows the finger: moving it right moves the view left.
void CameraSystem::PanHome(glm::vec2 step) {
    Engine::Transform& target = HomeTarget()->Transform();
    // The step is applied along the parent's axes, screen y going to z, but the limits below are
    // in world space, hence the conversion.
    glm::vec3 local = target.LocalPosition();
    local.x -= step.x;
    local.z -= step.y;
    const Engine::Transform* parent = target.Parent();
    glm::vec3 world = parent ? parent->TransformPoint(local) : local;
    // A focus on a prop may have left the view outside the pan's range: it comes back as the finger moves, never
    // in one jump on the first touch.
    const glm::vec3 now = target.Position();
    // With an edge at -6 and the target at -8, the lower bound is -8: a step to -9 is held at -8,
    // a step to -7 is taken and becomes the next bound. The low bound cannot pass the high one, as
    // now.x lies between them.
    world.x = std::clamp(world.x, std::min(HomeMinX(), now.x), std::max(VcHomeMaxX, now.x));
    world.z = std::clamp(world.z, std::min(VcHomeMinZ, now.z), std::max(VcHomeMaxZ, now.z));
    target.SetPosition(world);
}

} // namespace Game
