/*
 * Turns mouse and key input into calls on a BlockMover or a ChildSelector, and ends a run after
 * taking its picture. Update serves whichever reference is set. A drag starts with OnMoveBegin,
 * follows the pointer frame by frame, and closes with height, grid, target check and OnMoveEnd in
 * that order. PrototypePicture runs apart from the controls and meets them only in ToolRun.
 */
#include "debug/prototype/PrototypeControls.h"

#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

#include <array>

namespace Game::Dev {
namespace {

constexpr std::array DigitKeys = {Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3,
                                  Engine::Key::Digit4, Engine::Key::Digit5, Engine::Key::Digit6,
                                  Engine::Key::Digit7, Engine::Key::Digit8, Engine::Key::Digit9};

} // namespace

void PrototypeControls::Setup(BlockMover* mover, ChildSelector* selector, int firstChild) {
    _mover = Engine::Ref<BlockMover>(mover);
    _selector = Engine::Ref<ChildSelector>(selector);
    _firstChild = firstChild;
}

void PrototypeControls::Start() {
    if (!_selector)
        return;
    try {
        _selector->ChangeSelectChild(_firstChild);
    } catch (const std::out_of_range& error) {
        ToolRun::Fail(error.what());
    }
}

void PrototypeControls::Update() {
    if (_mover)
        UpdateDrag();
    if (_selector)
        UpdateSelection();
}

std::optional<glm::vec3> PrototypeControls::PointerOnGround() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    // OnMoveBegin records this height, so the result fits the current drag only after that call.
    const float height = _mover->OriginalPosition().y;
    if (std::abs(ray.direction.y) < 1e-5f)
        return std::nullopt;
    // From height 10 with a downward direction of -0.5, the plane at 0 lies (0 - 10) / -0.5 = 20
    // along the ray. A negative distance means the plane is behind the origin.
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0)
        return std::nullopt;
    return ray.GetPoint(distance);
}

void PrototypeControls::UpdateDrag() {
    BlockMover& mover = *_mover;
    if (Engine::Input::GetMouseButtonDown(0) && !mover.IsDragging()) {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera)
            return;
        const std::optional<Engine::RaycastHit> hit =
            Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition()));
        // The colliders sit on the pieces, so the hit is traced up to its BlockMover; anything
        // else under the pointer starts no drag.
        if (!hit || !hit->collider || hit->collider->GameObject().GetComponentInParent<BlockMover>() != &mover)
            return;
        mover.OnMoveBegin();
        const std::optional<glm::vec3> ground = PointerOnGround();
        // Keeps the grabbed spot under the pointer: a block at x -3 grabbed at x -2.6 gets -0.4.
        // Without it the block's origin would jump to the pointer.
        _grabOffset = ground ? mover.Transform().Position() - *ground : glm::vec3(0);
    }
    if (!mover.IsDragging())
        return;
    const BlockMover::Settings& config = mover.Config();
    if (const std::optional<glm::vec3> ground = PointerOnGround()) {
        // Clamped before the lift, so the bounds limit the carried position and the lift comes on
        // top. The lift direction is normalized and must not be zero.
        const glm::vec3 carried = glm::clamp(*ground + _grabOffset, config.minWorldBounds, config.maxWorldBounds);
        mover.Transform().SetPosition(carried + glm::normalize(config.liftDirection) * config.liftHeight);
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        // The lift has to go before the rounding and the target test: on a grid of 1 with an
        // original height of 0, a drop at (0.3, 0.2, -0.4) ends on (0, 0, 0).
        mover.ReturnToOriginalHeight();
        mover.SnapToGrid();
        mover.CheckCorrectPosition();
        mover.OnMoveEnd();
    }
}

void PrototypeControls::UpdateSelection() {
    const int count = _selector->ChildCount();
    int wanted = _selector->Selected();
    if (Engine::Input::GetKeyDown(Engine::Key::Right))
        wanted = (wanted + 1) % count;
    // Adding the count keeps the remainder from going negative: from child 0 of 3, (0 + 3 - 1) % 3
    // = 2, the last one.
    if (Engine::Input::GetKeyDown(Engine::Key::Left))
        wanted = (wanted + count - 1) % count;
    // Digits past the last child are ignored, and a digit overrides an arrow pressed in the same
    // frame.
    for (std::size_t k = 0; k < DigitKeys.size(); ++k)
        if (Engine::Input::GetKeyDown(DigitKeys[k]) && static_cast<int>(k) < count)
            wanted = static_cast<int>(k);
    if (wanted != _selector->Selected() && wanted >= 0)
        _selector->ChangeSelectChild(wanted);
}

void PrototypePicture::Setup(double seconds, std::string file) {
    _seconds = seconds;
    _file = std::move(file);
}

void PrototypePicture::Start() { Run(DestroyToken()).Forget(); }

Engine::Task<> PrototypePicture::Run(Engine::CancellationToken ct) {
    co_await Engine::Delay(_seconds, ct);
    if (ToolRun::Done())
        co_return;
    try {
        CaptureFolder::Create();
        ToolRun::Shoot(CaptureFolder::File(_file));
    } catch (const std::exception& error) {
        ToolRun::Fail(error.what());
        co_return;
    }
    // Leaves a frame between asking for the picture and ending the tool.
    co_await Engine::NextFrame(ct);
    ToolRun::Finish();
}

} // namespace Game::Dev
