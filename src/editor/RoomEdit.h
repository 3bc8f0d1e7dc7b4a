#pragma once
// RoomEdit: the prop editor. Every object tagged "Props" in the scene is taken under it (keeping its place), and the
// mouse arranges them: a drag moves one (snapped to a tenth of a cell unless Control is held), R-click turns one a
// quarter turn about the vertical, D-click deletes one. It turns a drawing into a record and back as the name editor
// does; props are not part of the record, and rebuilding the drawing destroys the props taken so far with it.
// Misuse: props without a collider on the layer "Props" cannot be picked.
#include "editor/DrawingRoot.h"
#include "editor/PointerDrag.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

#include <array>
#include <vector>

namespace Game {
class Props;
}

namespace StageEdit {

class RoomEdit : public DrawingRoot {
public:
    enum class Command { Drag = 0, Rotation = 1, Remove = 2 };

    using DrawingRoot::DrawingRoot;

    // The props taken so far and still there; clearing the drawing destroys them with it.
    std::size_t PropCount() const;

protected:
    void Update() override;
    void OnDisable() override { _lastProps = nullptr; }

private:
    static Command GetCommand();
    Game::Props* RaycastByMouse();
    void Rotate();
    void Remove();
    void AdoptProps();

    float _raycastDistance = 200;
    std::array<Engine::RaycastHit, 1> _results;
    PointerDrag _drag;
    Engine::Ref<Game::Props> _lastProps;
    std::vector<Engine::Ref<Engine::GameObject>> _props;
};

} // namespace StageEdit
