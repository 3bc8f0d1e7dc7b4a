#pragma once
// BlockControlHelper: the one rule book of placement. Play, hints, the home and the level tools all judge a block
// here, seeing blocks only through IBlock, IBlockCell and IBlockCollection.
// A verdict: hasSpace (every cell on a free, unlocked grid cell of a fitting shape; door errors leave it true),
// the wrong sides, the preview (empty unless the block fits) and the other blocks' cells it collides with.
// Nothing is deduplicated. Misuse: keeping a verdict's pointers past the stage it was judged on.
#include "board/Grid.h"
#include "board/IBlock.h"
#include "board/IBlockCollection.h"

#include <vector>

namespace Game {

class BlockControlHelper {
public:
    struct PuttingError {
        PuttingError(Game::GridCell& gridCell, GridCell::SideType gridSideType, Direction dir)
            : GridCell(&gridCell), GridSideType(gridSideType), SideDirection(dir) {}
        PuttingError(IBlockCell& blockCell, SideType blockSideType, Direction dir)
            : BlockCell(&blockCell), BlockSideType(blockSideType), SideDirection(dir) {}

        IBlockCell* BlockCell = nullptr;
        SideType BlockSideType = SideType::None;
        Game::GridCell* GridCell = nullptr;
        GridCell::SideType GridSideType = GridCell::SideType::None;
        Direction SideDirection = Direction::Up;
    };

    struct PuttingGridCell {
        Game::GridCell* GridCell = nullptr;
        GridCell::SideType GridSideType = GridCell::SideType::None;
        Direction DoorDirection = Direction::Up;

        friend bool operator==(const PuttingGridCell&, const PuttingGridCell&) = default;
    };

    struct Verdict {
        bool hasSpace = true;
        std::vector<PuttingError> errors;
        std::vector<PuttingGridCell> puttingGridCells;
        std::vector<IBlockCell*> overlappedCells;

        bool Fits() const { return hasSpace && errors.empty(); }
    };

    BlockControlHelper() = delete;

    // Judges the block where it stands: cell 0's grid coordinate is the base.
    static Verdict CanPut(const IBlock& block, const Grid& grid, const IBlockCollection& blockCollection,
                          bool bNoDoorMode);
    // Judges the block as if cell 0 stood on placedBaseCoord, the other cells' offsets scaled by scaleCorrect.
    static Verdict CanPut(const IBlock& block, const Grid& grid, const IBlockCollection& blockCollection,
                          bool bNoDoorMode, Coordinate placedBaseCoord, float scaleCorrect);

    static bool IsBlockCellFilled(Direction dir, Diagonal diagonal);
    static bool IsBlockCellFilled(Direction dir, Round round);

    static void ClearGridColors(const Grid& grid);
    static void GridCellColorToActive(const std::vector<PuttingGridCell>& puttingGridCells);
    static void SetError(const std::vector<PuttingError>& errors);
    // Whether a cell of the block, where it stands, lies on a floor entry of the list.
    static bool IsAnyBlockOverlapping(const IBlock& block, const Grid& grid,
                                      const std::vector<PuttingGridCell>& puttingGridCells);
    // The fewest further clockwise quarter turns (1 to 3) at which the block fits where it stands; 0 when none.
    // Leaves the block's pose exactly as it was.
    static int TryFindValidRotation(IBlock& block, const Grid& grid, const IBlockCollection& collection,
                                    bool noDoorMode);
    // The cells of other blocks that the block would collide with after rotationCount quarter turns.
    static std::vector<IBlockCell*> GetConflictedCellsAfterRotation(IBlock& block, int rotationCount, const Grid& grid,
                                                                    const IBlockCollection& collection,
                                                                    bool noDoorMode);
    // Whether a cell of the block, with cell 0 on placedBaseCoord, would land on a locked grid cell. Offsets are
    // measured unscaled, so a block resting in the tray is tested on the cells it would really cover.
    static bool IsPlacementLocked(const IBlock& block, const Grid& grid, Coordinate placedBaseCoord);

private:
    static bool CanPutOnSameGrid(Diagonal diagonal1, Diagonal diagonal2);
    static bool IsBlockCellFilled(Direction dir, const IBlockCell& blockCell);
    static bool IsBlockCellFilled(Direction dir, const std::vector<IBlockCell*>& blockCells);
    static void JudgeSides(const IBlock& block, IBlockCell& cell, GridCell& gridCell, Coordinate coord,
                           const Grid& grid, const IBlockCollection& blockCollection, bool bNoDoorMode,
                           Verdict& verdict);
};

} // namespace Game
