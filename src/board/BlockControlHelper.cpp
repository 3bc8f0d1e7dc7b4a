/*
 * Judges whether a block fits on the board and paints the outcome. CanPut maps each cell to a
 * square by its offset from cell 0, tests the square for room, and passes cells that have it to
 * JudgeSides, which compares their doors with the board and with neighbours. Both write into one
 * Verdict, whose lists feed the colouring methods. The rotation methods turn the real block, ask
 * CanPut, and then put position and rotation back.
 */
#include "board/BlockControlHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game {
namespace {

using Verdict = BlockControlHelper::Verdict;
using PuttingError = BlockControlHelper::PuttingError;
using PuttingGridCell = BlockControlHelper::PuttingGridCell;

// The coordinate offset of a cell from cell 0, each axis rounded half to even.
Coordinate OffsetFrom(const IBlockCell& origin, const IBlockCell& cell, float scale) {
    // The scale undoes the shrinking of a block: cells 0.5 apart with scale 2 are one square
    // apart. Rounding absorbs float noise, so 0.9998 counts as 1. Height (y) is ignored.
    const glm::vec3 d = (cell.Position() - origin.Position()) * scale;
    return Coordinate::Get(Engine::RoundToInt(d.x), Engine::RoundToInt(d.z));
}

void Append(std::vector<IBlockCell*>& to, const std::vector<IBlockCell*>& cells) {
    to.insert(to.end(), cells.begin(), cells.end());
}

// What the neighbour's facing side needs of this side, or None when the pair matches.
SideType NeighbourMismatch(const IBlockCell& cell, Direction dir, const std::vector<IBlockCell*>& nCells,
                           bool neighbourSolid, bool ownSolid) {
    // The side of the neighbour that touches ours is the opposite one. nCells must not be empty,
    // as its first cell is read unconditionally; JudgeSides sees to that.
    const Direction opp = DirectionUtils::GetOppositeDirection(dir);
    const IBlockCell* c1 = nCells.size() == 2 ? nCells[1] : nullptr;
    auto either = [&](auto query) { return (nCells[0]->*query)(opp) || (c1 && (c1->*query)(opp)); };
    const bool out = either(&IBlockCell::HasDoorOutside);
    const bool in = either(&IBlockCell::HasDoorInside);
    const bool part = either(&IBlockCell::HasDoorPartition);
    const bool inside = cell.HasDoorInside(dir);
    const bool outside = cell.HasDoorOutside(dir);
    const bool partition = cell.HasDoorPartition(dir);
    // DoorInside pairs with DoorOutside, and DoorPartition with itself. This half asks whether
    // each door of ours finds its partner, which matters only if the neighbour's body reaches the
    // shared side.
    if (neighbourSolid) {
        if (inside && !out)
            return SideType::DoorInside;
        if (outside && !in)
            return SideType::DoorOutside;
        if (partition && !part)
            return SideType::DoorPartition;
    }
    // The reverse question: a door of the neighbour needs its partner here. The kind returned is
    // then one that this cell lacks: a plain wall facing a DoorOutside gives DoorInside. The error
    // still counts, but SetError finds no shown piece to colour.
    if (ownSolid) {
        if (!inside && out)
            return SideType::DoorInside;
        if (!outside && in)
            return SideType::DoorOutside;
        if (!partition && part)
            return SideType::DoorPartition;
    }
    return SideType::None;
}

} // namespace

Verdict BlockControlHelper::CanPut(const IBlock& block, const Grid& grid, const IBlockCollection& blockCollection,
                                   bool bNoDoorMode) {
    // Cell 0 anchors the block, and its current position decides the base square. A block without
    // cells makes at() throw.
    const Coordinate base = grid.ConvertToCoordinate(block.IBlockCells().at(0)->Position());
    return CanPut(block, grid, blockCollection, bNoDoorMode, base, 1.0f);
}

Verdict BlockControlHelper::CanPut(const IBlock& block, const Grid& grid, const IBlockCollection& blockCollection,
                                   bool bNoDoorMode, Coordinate placedBaseCoord, float scaleCorrect) {
    Verdict verdict;
    const auto& cells = block.IBlockCells();
    const IBlockCell& origin = *cells.at(0);
    for (IBlockCell* cell : cells) {
        const Coordinate coord = placedBaseCoord + OffsetFrom(origin, *cell, scaleCorrect);
        GridCell* gridCell = grid.GetGridCell(coord);
        if (!gridCell) {
            // Goes on with the next cell instead of returning, so that the verdict gathers the
            // conflicts of the whole block.
            verdict.hasSpace = false;
            continue;
        }
        // Entered before the remaining tests; if one of them fails, the whole list is emptied at
        // the end.
        verdict.puttingGridCells.push_back({gridCell, GridCell::SideType::None, Direction::Up});
        if (gridCell->IsLock()) {
            verdict.hasSpace = false;
            continue;
        }
        const std::vector<IBlockCell*> standing = blockCollection.GetBlockCells(coord);
        // A square has room when it is empty or holds one half that complements this cell. A full
        // cell can't join a half, as its diagonal is None.
        if (standing.size() >= 2 ||
            (standing.size() == 1 && !CanPutOnSameGrid(standing[0]->GetDiagonal(), cell->GetDiagonal()))) {
            Append(verdict.overlappedCells, standing);
            verdict.hasSpace = false;
            continue;
        }
        // A shaped square takes only a cell of the same shape, while an unshaped one takes any. A
        // UR square refuses both an RD half and a full cell.
        if ((gridCell->GetDiagonal() != Diagonal::None && gridCell->GetDiagonal() != cell->GetDiagonal()) ||
            (gridCell->GetRound() != Round::None && gridCell->GetRound() != cell->GetRound())) {
            verdict.hasSpace = false;
            continue;
        }
        JudgeSides(block, *cell, *gridCell, coord, grid, blockCollection, bNoDoorMode, verdict);
    }
    // A failed placement offers no squares to light up, but its errors and overlapped cells stay
    // for the caller.
    if (!verdict.hasSpace || !verdict.errors.empty())
        verdict.puttingGridCells.clear();
    return verdict;
}

// Only adds to the verdict and never touches hasSpace, so a mismatch of sides shows up as an entry
// in errors.
void BlockControlHelper::JudgeSides(const IBlock& block, IBlockCell& cell, GridCell& gridCell, Coordinate coord,
                                    const Grid& grid, const IBlockCollection& blockCollection, bool bNoDoorMode,
                                    Verdict& verdict) {
    for (Direction dir : DirectionUtils::Directions) {
        const bool gridDoor = gridCell.HasDoor(dir);
        const bool outside = cell.HasDoorOutside(dir);
        const Coordinate nCoord = coord.GetNeighbor(dir);
        GridCell* nGrid = grid.GetGridCell(nCoord);

        // A door of the board must meet an outside door of the cell, unless doors are being
        // ignored.
        if (!bNoDoorMode && gridDoor && !outside)
            verdict.errors.emplace_back(gridCell, GridCell::SideType::Door, dir);
        if ((outside && gridDoor) || bNoDoorMode)
            verdict.puttingGridCells.push_back({&gridCell, GridCell::SideType::Door, dir});

        // An inside entrance must face off the board; each half reports itself and its partner.
        if (cell.HasEntranceInsideL(dir) && nGrid) {
            // When both halves are judged and face the board, the pair is entered once from each
            // side, so errors may hold duplicates and its size is no count of distinct faults.
            verdict.errors.emplace_back(cell, SideType::EntranceInsideL, dir);
            const auto partner = block.GetBlockCellByLocalCoordinate(cell.LocalCoordinate().GetRightNeighbor(dir));
            if (partner.size() == 1 && partner[0]->HasEntranceInsideR(dir))
                verdict.errors.emplace_back(*partner[0], SideType::EntranceInsideR, dir);
        }
        if (cell.HasEntranceInsideR(dir) && nGrid) {
            verdict.errors.emplace_back(cell, SideType::EntranceInsideR, dir);
            const auto partner = block.GetBlockCellByLocalCoordinate(cell.LocalCoordinate().GetLeftNeighbor(dir));
            if (partner.size() == 1 && partner[0]->HasEntranceInsideL(dir)) {
                verdict.errors.emplace_back(*partner[0], SideType::EntranceInsideL, dir);
                Engine::Log::Info("EntranceInside and Grid is not matched. " + std::string(DirectionUtils::Name(dir)));
            }
        }

        // An outside door may lead onto a square of the board, which is then listed as well, or
        // off the board through a board door. Off the board without such a door it is an error.
        if (outside) {
            if (nGrid)
                verdict.puttingGridCells.push_back({nGrid, GridCell::SideType::None, Direction::Up});
            else if (!gridDoor)
                verdict.errors.emplace_back(cell, SideType::DoorOutside, dir);
        }
        // Inside and partition doors need a square beyond them, since their partner would have to
        // stand there.
        if (cell.HasDoorInside(dir) && !nGrid)
            verdict.errors.emplace_back(cell, SideType::DoorInside, dir);
        if (cell.HasDoorPartition(dir) && !nGrid)
            verdict.errors.emplace_back(cell, SideType::DoorPartition, dir);

        const std::vector<IBlockCell*> nCells = blockCollection.GetBlockCells(nCoord);
        // With nobody next door there is nothing to match: a door towards an empty square is
        // accepted.
        if (nCells.empty())
            continue;
        const Direction opp = DirectionUtils::GetOppositeDirection(dir);
        const SideType wrong =
            NeighbourMismatch(cell, dir, nCells, IsBlockCellFilled(opp, nCells), IsBlockCellFilled(dir, cell));
        if (wrong != SideType::None) {
            // Neighbours with mismatched sides are listed as overlapped although they share no
            // square, so GetConflictedCellsAfterRotation returns them too. A neighbour can be
            // added more than once.
            Append(verdict.overlappedCells, nCells);
            verdict.errors.emplace_back(cell, wrong, dir);
        }
    }
}

// Only opposite halves share a square, in either order: UR with DL, RD with LU. Equal halves and
// full cells (None) don't.
bool BlockControlHelper::CanPutOnSameGrid(Diagonal diagonal1, Diagonal diagonal2) {
    using D = Diagonal;
    return (diagonal1 == D::UR && diagonal2 == D::DL) || (diagonal1 == D::DL && diagonal2 == D::UR) ||
           (diagonal1 == D::RD && diagonal2 == D::LU) || (diagonal1 == D::LU && diagonal2 == D::RD);
}

// Tells whether the body reaches the given side. A half touches the two sides next to its corner:
// UR fills Up and Right and leaves Down and Left open. A full cell fills all four.
bool BlockControlHelper::IsBlockCellFilled(Direction dir, Diagonal diagonal) {
    using D = Direction;
    switch (diagonal) {
    case Diagonal::None:
        return true;
    case Diagonal::UR:
        return dir == D::Up || dir == D::Right;
    case Diagonal::RD:
        return dir == D::Right || dir == D::Down;
    case Diagonal::DL:
        return dir == D::Down || dir == D::Left;
    case Diagonal::LU:
        return dir == D::Left || dir == D::Up;
    }
    return false;
}

bool BlockControlHelper::IsBlockCellFilled(Direction dir, Round round) {
    // Relies on Round and Diagonal having the same numeric order; changing one enumeration alone
    // would break this cast.
    return IsBlockCellFilled(dir, static_cast<Diagonal>(static_cast<int>(round)));
}

bool BlockControlHelper::IsBlockCellFilled(Direction dir, const IBlockCell& blockCell) {
    // Only the diagonal counts here, so a rounded cell without a diagonal is treated as filled on
    // all four sides.
    return IsBlockCellFilled(dir, blockCell.GetDiagonal());
}

bool BlockControlHelper::IsBlockCellFilled(Direction dir, const std::vector<IBlockCell*>& blockCells) {
    // Two complementary halves on one square close all four sides together, whatever their order.
    if (blockCells.empty())
        return false;
    if (blockCells.size() >= 2)
        return true;
    return IsBlockCellFilled(dir, *blockCells[0]);
}

void BlockControlHelper::ClearGridColors(const Grid& grid) {
    for (GridCell* cell : grid.GridCells())
        cell->ResetError();
}

void BlockControlHelper::GridCellColorToActive(const std::vector<PuttingGridCell>& puttingGridCells) {
    for (const PuttingGridCell& entry : puttingGridCells) {
        if (entry.GridSideType == GridCell::SideType::Door)
            entry.GridCell->SetActivePartColor(true);
        else
            entry.GridCell->SetActiveColor(true);
    }
}

void BlockControlHelper::SetError(const std::vector<PuttingError>& errors) {
    for (const PuttingError& error : errors) {
        if (error.BlockCell)
            error.BlockCell->SetError(error.BlockSideType, error.SideDirection);
        if (error.GridCell)
            error.GridCell->SetError(error.GridSideType, error.SideDirection);
    }
}

// Compares the block's present position with the listed squares. Door entries are skipped because
// they mark a side, and an emptied list from a failed verdict gives false.
bool BlockControlHelper::IsAnyBlockOverlapping(const IBlock& block, const Grid& grid,
                                               const std::vector<PuttingGridCell>& puttingGridCells) {
    for (const PuttingGridCell& entry : puttingGridCells) {
        if (entry.GridSideType != GridCell::SideType::None)
            continue;
        for (const IBlockCell* cell : block.IBlockCells())
            if (grid.ConvertToCoordinate(cell->Position()) == entry.GridCell->Coordinate())
                return true;
    }
    return false;
}

int BlockControlHelper::TryFindValidRotation(IBlock& block, const Grid& grid, const IBlockCollection& collection,
                                             bool noDoorMode) {
    const glm::vec3 position = block.Position();
    const glm::quat rotation = block.Rotation();
    int found = 0;
    // The turns add up, so n is the number of quarter turns from the start. The present
    // orientation isn't tried, and 0 means that none of the other three fits.
    for (int n = 1; n <= 3 && found == 0; ++n) {
        block.Rotate(1);
        if (CanPut(block, grid, collection, noDoorMode).Fits())
            found = n;
    }
    // The block is put back even after a hit; applying the returned turns is left to the caller.
    block.SetPosition(position);
    block.SetRotation(rotation);
    return found;
}

std::vector<IBlockCell*> BlockControlHelper::GetConflictedCellsAfterRotation(IBlock& block, int rotationCount,
                                                                             const Grid& grid,
                                                                             const IBlockCollection& collection,
                                                                             bool noDoorMode) {
    const glm::vec3 position = block.Position();
    const glm::quat rotation = block.Rotation();
    block.Rotate(rotationCount);
    // An empty result doesn't mean that the block fits: a square off the board or a locked one
    // adds no cell to this list.
    std::vector<IBlockCell*> overlapped = CanPut(block, grid, collection, noDoorMode).overlappedCells;
    block.SetPosition(position);
    block.SetRotation(rotation);
    return overlapped;
}

bool BlockControlHelper::IsPlacementLocked(const IBlock& block, const Grid& grid, Coordinate placedBaseCoord) {
    const auto& cells = block.IBlockCells();
    const IBlockCell& origin = *cells.at(0);
    // Offsets in the block's own cells: a block resting shrunk in the tray is tested on what it would cover.
    for (const IBlockCell* cell : cells) {
        // placedBaseCoord is the square of cell 0. With cell 0 at local (1, 1), a cell at (1, 2)
        // has offset (0, 1), so base (4, 4) tests square (4, 5).
        const Coordinate offset = cell->LocalCoordinate() - origin.LocalCoordinate();
        const GridCell* gridCell = grid.GetGridCell(placedBaseCoord + offset);
        // A cell off the board doesn't count as locked; CanPut is what rejects it.
        if (gridCell && gridCell->IsLock())
            return true;
    }
    return false;
}

} // namespace Game
