/*
 * Handles label editing frame by frame: Update turns, creates or drags a label, and RaycastByMouse
 * finds the one under the pointer. _lastBlockName is the label being dragged and _selected the one
 * DeleteSelected removes; the selection outlives the drag.
 */
#include "editor/NameEdit.h"

#include "editor/Spawn.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/devui/DevUi.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Layers.h"

#include <cmath>

namespace StageEdit {
namespace {

using Engine::Key;
using Engine::Input::GetKey;
using Engine::Input::GetMouseButtonDown;

} // namespace

void NameEdit::OnDisable() {
    _lastBlockName = nullptr;
    _selected = nullptr;
}

void NameEdit::DeleteSelected() {
    if (BlockName* label = _selected.Get()) {
        // Detached first, so the label stops being a child of the drawing even if its object still
        // exists for a while.
        label->Transform().SetParent(nullptr);
        Engine::Destroy(label->GameObject());
    }
    _selected = nullptr;
}

BlockName* NameEdit::RaycastByMouse() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    if (Engine::Physics::RaycastNonAlloc(ray, _results, _raycastDistance, Engine::Layers::MaskOf({"BlockName"})) == 0 ||
        !_results[0].collider)
        return nullptr;
    return _results[0].collider->GameObject().GetComponent<BlockName>();
}

void NameEdit::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !PointerDrag::PointerOnScreen())
        return;
    if (Engine::DevUi::CapturesPointer() || Engine::DevUi::CapturesKeyboard()) {
        // Drops the drag but keeps the selection, so a panel can still act on it.
        _lastBlockName = nullptr;
        return;
    }
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec3 w = camera->ScreenToWorldPoint({mouse.x, mouse.y, glm::length(camera->Transform().Position())});
    if (GetKey(Key::R) && GetMouseButtonDown(0))
        if (BlockName* label = RaycastByMouse()) {
            glm::vec3 euler = label->Transform().LocalEulerAngles();
            // An angle within 0.01 of 0 becomes 270, and any other becomes 0.
            euler.y = std::fabs(euler.y) < 0.01f ? 270.0f : 0.0f;
            label->Transform().SetLocalEulerAngles(euler);
        }
    if (GetKey(Key::Shift) && GetMouseButtonDown(0)) {
        // The pitch here is 0.25, so x 0.6 becomes 0.5; _drag keeps its own pitch of 0.1.
        _selected = Spawn<BlockName>(_prefabs.blockName, Transform(), PointerDrag(Grid).Snap({w.x, 0, w.z}));
        _selected->SetText(BlockName::NewName);
        // Returning here keeps the press that made the label from reaching Step as well.
        return;
    }
    // Step returns null for a press that hits nothing, so such a click leaves the selection as it
    // was.
    if (BlockName* pressed = _drag.Step(_lastBlockName, [this] { return RaycastByMouse(); }))
        _selected = pressed;
}

} // namespace StageEdit
