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

bool PointerOnScreen() {
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec2 screen(Engine::Input::ScreenSize());
    return mouse.x >= 0 && mouse.x <= screen.x && mouse.y >= 0 && mouse.y <= screen.y;
}

float Nearest(float value, float pitch) { return static_cast<float>(Engine::RoundToInt(value / pitch)) * pitch; }

} // namespace

glm::vec3 NameEdit::Snap(glm::vec3 point) const {
    return {Nearest(point.x, _snapDistance), point.y, Nearest(point.z, _snapDistance)};
}

void NameEdit::OnDisable() {
    _lastBlockName = nullptr;
    _selected = nullptr;
}

void NameEdit::DeleteSelected() {
    if (BlockName* label = _selected.Get()) {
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

glm::vec3 NameEdit::GetMouseWorldPosition(bool bSnap) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->NearClip()});
    return bSnap ? Snap(point) : point;
}

void NameEdit::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !PointerOnScreen())
        return;
    if (Engine::DevUi::CapturesPointer() || Engine::DevUi::CapturesKeyboard()) {
        _lastBlockName = nullptr;
        return;
    }
    const glm::vec2 mouse = Engine::Input::MousePosition();
    const glm::vec3 w = camera->ScreenToWorldPoint({mouse.x, mouse.y, glm::length(camera->Transform().Position())});
    if (GetKey(Key::R) && GetMouseButtonDown(0))
        if (BlockName* label = RaycastByMouse()) {
            glm::vec3 euler = label->Transform().LocalEulerAngles();
            euler.y = std::fabs(euler.y) < 0.01f ? 270.0f : 0.0f;
            label->Transform().SetLocalEulerAngles(euler);
        }
    if (GetKey(Key::Shift) && GetMouseButtonDown(0)) {
        _selected = Spawn<BlockName>(_prefabs.blockName, Transform(), {Nearest(w.x, Grid), 0, Nearest(w.z, Grid)});
        return;
    }
    Drag();
}

void NameEdit::Drag() {
    if (GetMouseButtonDown(0)) {
        _lastBlockName = RaycastByMouse();
        if (_lastBlockName) {
            _selected = _lastBlockName;
            _nameOffset = _lastBlockName->Transform().Position() - GetMouseWorldPosition(true);
        }
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        _lastBlockName = nullptr;
    } else if (Engine::Input::GetMouseButton(0) && _lastBlockName) {
        const glm::vec3 moved = GetMouseWorldPosition(false) + _nameOffset;
        _lastBlockName->Transform().SetPosition(GetKey(Key::Control) ? moved : Snap(moved));
    }
}

} // namespace StageEdit
