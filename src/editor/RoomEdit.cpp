/*
 * Runs the prop editor frame by frame: Update picks a command from the held key, applies it to the
 * prop under the pointer, and then lets AdoptProps take in newly found objects. _lastProps is the
 * prop being dragged, while _props lists the adopted objects through references that go empty when
 * an object is destroyed.
 */
#include "editor/RoomEdit.h"

#include "board/Props.h"
#include "engine/core/Input.h"
#include "engine/devui/DevUi.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace StageEdit {

// Counts only live references, since those to destroyed props stay in the list until the next
// AdoptProps.
std::size_t RoomEdit::PropCount() const {
    return static_cast<std::size_t>(std::count_if(_props.begin(), _props.end(), [](const auto& p) { return !!p; }));
}

RoomEdit::Command RoomEdit::GetCommand() {
    // R is tested first, so it wins when R and D are both held.
    if (Engine::Input::GetKey(Engine::Key::R))
        return Command::Rotation;
    if (Engine::Input::GetKey(Engine::Key::D))
        return Command::Remove;
    return Command::Drag;
}

Game::Props* RoomEdit::RaycastByMouse() {
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(Engine::Input::MousePosition());
    if (Engine::Physics::RaycastNonAlloc(ray, _results, _raycastDistance, Engine::Layers::MaskOf({"Props"})) == 0 ||
        !_results[0].collider)
        return nullptr;
    // The collider may sit on a child of the prop, hence the search through the parents.
    return _results[0].collider->GameObject().GetComponentInParent<Game::Props>();
}

void RoomEdit::Update() {
    if (!Engine::Camera::Main())
        return;
    if (Engine::DevUi::CapturesPointer() || Engine::DevUi::CapturesKeyboard()) {
        _lastProps = nullptr;
    } else {
        switch (GetCommand()) {
        case Command::Drag:
            _drag.Step(_lastProps, [this] { return RaycastByMouse(); });
            break;
        case Command::Rotation:
            Rotate();
            break;
        case Command::Remove:
            Remove();
            break;
        }
    }
    // Runs even while the developer UI holds the input, so new props are still taken in.
    AdoptProps();
}

void RoomEdit::Rotate() {
    if (!Engine::Input::GetMouseButtonDown(0))
        return;
    if (Game::Props* prop = RaycastByMouse()) {
        glm::vec3 euler = prop->Transform().EulerAngles();
        euler.y += 90;
        prop->Transform().SetEulerAngles(euler);
    }
}

void RoomEdit::Remove() {
    if (!Engine::Input::GetMouseButtonDown(0))
        return;
    if (Game::Props* prop = RaycastByMouse()) {
        // Detached first, so the prop is no longer under the editor even if its object still
        // exists for a while.
        prop->Transform().SetParent(nullptr);
        Engine::Destroy(prop->GameObject());
        _lastProps = nullptr;
    }
}

// Props that appeared since the last frame come under the editor where they stand.
void RoomEdit::AdoptProps() {
    // Empty references are dropped first; the any_of test below then keeps a prop already listed
    // from being added and reparented again.
    std::erase_if(_props, [](const auto& prop) { return !prop; });
    for (Engine::GameObject* object : Engine::SceneManager::Active().FindObjectsWithTag("Props")) {
        if (std::any_of(_props.begin(), _props.end(), [&](const auto& p) { return p.Get() == object; }))
            continue;
        _props.emplace_back(*object);
        object->Transform().SetParent(&Transform(), true);
    }
}

} // namespace StageEdit
