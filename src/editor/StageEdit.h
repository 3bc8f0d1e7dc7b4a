#pragma once
// StageEdit::StageEdit: the drawing mode. Once a frame it reads the held keys, picks one command and runs it at the
// square under the mouse: drawing and joining cells by dragging, removing them, doors, entrances, shapes, gimmick
// markers and locked areas of the grid (docs/editor.md has the key map). Every object it makes is a direct child
// of its own object, the drawing's root, which stands at the world origin. What the developer panels take (the
// pointer over them, keys while a text field has focus) it leaves alone.
// Misuse: a main camera that does not look straight down on the drawing from within 10 units of it (the pick ray
// reaches no further).
#include "editor/DrawingRoot.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace StageEdit {

class StageEdit : public DrawingRoot {
public:
    static constexpr float CellDistance = 1.0f;
    static constexpr float PickDistance = 10.0f;

    enum class Command {
        Put,
        Remove,
        Door,
        Entrance,
        EntranceInside,
        Diagonal,
        RotationAxis,
        Lock,
        SecretName,
        Bomb,
        Box,
        PutLockArea,
        RemoveLockArea,
        GridLock,
    };

    using DrawingRoot::DrawingRoot;

    // The command the held keys choose, and the direction key held, if any.
    static std::pair<Command, std::optional<Game::Direction>> GetCommand();
    // The nearest of the enabled points: the square's centre, the corner of four squares, the middle of a side.
    static glm::vec3 ConvertToSnappedPosition(glm::vec3 w, bool allowCorner, bool allowCenter, bool allowHalfX,
                                              bool allowHalfZ);
    static glm::vec3 ConvertToSnappedPositionCornerCenter(glm::vec3 w);
    static glm::vec3 ConvertToSnappedPositionHalf(glm::vec3 w);
    static Game::Coordinate ConvertToCoordinate(glm::vec3 w);

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::vector<BlockCell*> CellsAt(Game::Coordinate square) const;
    GridLockCell* LockCellAt(Game::Coordinate square) const;
    BlockCell& CreateCell(Game::Coordinate square);
    void RemoveCell(BlockCell& cell);
    void RemoveLockCell(GridLockCell& cell);
    BlockCell* ClickedCell(glm::vec2 mouse);

    void Put(Game::Coordinate square, BlockCell* clicked);
    void Remove(Game::Coordinate square);
    void Door(Game::Coordinate square, Game::Direction dir, BlockCell* clicked);
    void Entrance(Game::Coordinate square, Game::Direction dir, BlockCell* clicked);
    void Shape(Game::Coordinate square);
    void Marker(Command command, glm::vec3 at, BlockCell* clicked);
    template <typename T>
    T* MarkerAt(glm::vec3 at) const;
    void PutLockArea(Game::Coordinate square, BlockCell* clicked);

    Engine::Ref<BlockCell> _lastBlockCell;
    Engine::Ref<GridLockCell> _lastGridBlockCell;
    std::array<Engine::RaycastHit, 2> _results;
};

} // namespace StageEdit
