/*
 * Keeps the objects under the root and the two cell lists in step while a level record is drawn or
 * read back. Markers have no list here; each conversion collects them from the root's children.
 */
#include "editor/DrawingRoot.h"

#include "engine/scene/GameObject.h"

namespace StageEdit {

void DrawingRoot::Clear() {
    // Detached first: a conversion later this frame must not find the doomed children under the root.
    const std::vector<Engine::Transform*> children = Transform().Children();
    // Walks a copy, since detaching a child changes the root's own list.
    for (Engine::Transform* child : children) {
        child->SetParent(nullptr);
        Engine::Destroy(child->GameObject());
    }
    _blockCells.clear();
    _gridLockCells.clear();
}

std::optional<Game::Master::LevelMaster> DrawingRoot::ConvertToMaster() {
    // A Ref to a destroyed cell tests false; such entries go before the serializer reads the
    // lists.
    std::erase_if(_blockCells, [](const auto& cell) { return !cell; });
    std::erase_if(_gridLockCells, [](const auto& cell) { return !cell; });
    return Serializer::ConvertToMaster(_blockCells, MarkerLists::Collect(Transform()), _gridLockCells);
}

void DrawingRoot::ConvertFromMaster(const std::optional<Game::Master::LevelMaster>& levelMaster) {
    Clear();
    if (!levelMaster)
        return;
    Serializer::Drawing drawing = Serializer::ConvertFromMaster(*levelMaster, _prefabs, Transform());
    _blockCells = std::move(drawing.blockCells);
    _gridLockCells = std::move(drawing.gridLockCells);
}

} // namespace StageEdit
