#pragma once
// NameEdit: the name-editing mode. It shows the drawing as the record gives it and lets the developer move the
// rooms' name labels: Shift-click makes a label on the quarter-cell grid, a drag moves one (snapped to a tenth of a
// cell unless Control is held), R-click turns one between lying along the rows and along the columns. A label names
// the room whose full cells it overlaps, so dragging it onto another room renames that room from the next save on.
#include "editor/BlockName.h"
#include "editor/DrawingRoot.h"
#include "editor/PointerDrag.h"
#include "engine/scene/Physics.h"

#include <array>

namespace StageEdit {

class NameEdit : public DrawingRoot {
public:
    static constexpr float Grid = 0.25f;

    using DrawingRoot::DrawingRoot;

    // The label last made or pressed, for the panel to name, size or delete.
    BlockName* Selected() const { return _selected.Get(); }
    void DeleteSelected();

protected:
    void Update() override;
    void OnDisable() override;

private:
    BlockName* RaycastByMouse();

    float _raycastDistance = 200;
    std::array<Engine::RaycastHit, 1> _results;
    PointerDrag _drag;
    Engine::Ref<BlockName> _lastBlockName;
    Engine::Ref<BlockName> _selected;
};

} // namespace StageEdit
