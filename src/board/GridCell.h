#pragma once
// GridCell: one square of the board: a floor, a door marker per side, the half-cell and rounded shapes, a lock
// flag and the colour states of the placement preview and the paint aid. Pieces are template children named
// "Floor", "Door_Up".., "Diagonal_UR".., "Round_UR"..; door markers start hidden and are only ever shown.
// A house cell also has "LockFloor", the look of ground not yet bought, shown instead of the floor while locked,
// and neither door markers (a house plot has no entrances) nor shapes (it is square cells only).
// Misuse: giving a house cell a door marker, a diagonal or a round shape (each throws std::logic_error).
#include "board/GridCellPart.h"
#include "data/grid/CellVocabulary.h"
#include "data/grid/Coordinate.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Game {

class GridCell : public Engine::Component {
public:
    // What a placement error or preview colours: the floor or a door marker.
    enum class SideType { None = 0, Door = 1 };

    void Setup(Game::Coordinate coordinate, Diagonal diagonal, Round round);
    void SetDoor(Direction dir, bool bActive);
    static std::string DoorPieceName(Direction dir);
    bool HasDoor(Direction dir) const;
    // None for a full cell split into two halves.
    Diagonal GetDiagonal() const;
    Round GetRound() const;
    void SeparateToDiagonal(Diagonal side);
    void SetLockForGame(bool bLock) { _isLock = bLock; }
    void UnlockForGame() { _isLock = false; }
    // House cells: the locked look replaces the floor while locked.
    void SetLockForHome(bool bLock);
    // Opens a house cell with the unlock burst, then lets it play for half a second of game time.
    Engine::Task<> PlayUnlockAsyncForHome(Engine::CancellationToken ct);

    Game::Coordinate Coordinate() const { return _coordinate; }
    bool IsLock() const { return _isLock; }

    void SetActiveColor(bool flg);
    void SetActivePartColor(bool flg);
    void SetError(SideType sideType, Direction dir);
    void ResetError();
    void ResetHighlight() { ResetError(); }
    void SetGridColorOverride(glm::vec4 color, Diagonal diagonal);
    void ClearGridColorOverride();
    void ChangeDefaultColor();

protected:
    void Awake() override;

private:
    template <typename Action>
    void ForShownBody(Action action);
    static bool Shown(const Engine::Ref<GridCellPart>& part);

    Engine::Ref<GridCellPart> _floor;
    Engine::Ref<Engine::GameObject> _lockFloor;
    std::array<Engine::Ref<GridCellPart>, 4> _doors;
    std::array<Engine::Ref<GridCellPart>, 4> _diagonals; // UR, RD, DL, LU
    std::array<Engine::Ref<GridCellPart>, 4> _rounds;
    bool _hasShapes = false;
    std::vector<GridCellPart*> _activeParts;
    Game::Coordinate _coordinate;
    bool _isLock = false;
};

} // namespace Game
