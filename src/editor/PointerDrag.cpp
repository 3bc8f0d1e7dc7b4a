/*
 * Does the pointer reading and arithmetic behind the drag: Step stores the offset at the press,
 * and Follow applies it on each held frame.
 */
#include "editor/PointerDrag.h"

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace StageEdit {
namespace {

// With a pitch of 0.1, a value of 0.27 gives 2.7, rounds to 3 and comes back as about 0.3.
float Nearest(float value, float pitch) { return static_cast<float>(Engine::RoundToInt(value / pitch)) * pitch; }

} // namespace

glm::vec3 PointerDrag::Snap(glm::vec3 point) const {
    return {Nearest(point.x, _snapDistance), point.y, Nearest(point.z, _snapDistance)};
}

glm::vec3 PointerDrag::GetMouseWorldPosition(bool bSnap) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->NearClip()});
    return bSnap ? Snap(point) : point;
}

bool PointerDrag::PointerOnScreen() {
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec2 screen(Engine::Input::ScreenSize());
    return mouse.x >= 0 && mouse.x <= screen.x && mouse.y >= 0 && mouse.y <= screen.y;
}

bool PointerDrag::Pressed() { return Engine::Input::GetMouseButtonDown(0); }
bool PointerDrag::Released() { return Engine::Input::GetMouseButtonUp(0); }
bool PointerDrag::Held() { return Engine::Input::GetMouseButton(0); }

glm::vec3 PointerDrag::Follow() const {
    // A thing at x 2.0 pressed at 1.94 has the offset 2.0 - 1.9 = 0.1; with the pointer at 2.33
    // the sum 2.43 snaps to 2.4. Snapping the sum, not the pointer, puts the thing itself on the
    // grid.
    const glm::vec3 moved = GetMouseWorldPosition(false) + _offset;
    return Engine::Input::GetKey(Engine::Key::Control) ? moved : Snap(moved);
}

} // namespace StageEdit
