#pragma once
// StageGeneratorV2: makes a random raw stage on the 8 x 8 grid as a level record, in three steps on one record:
// GenerateBlocks cuts part of the grid into walled rooms, AttachDoors gives the level an inside entrance and doors
// between neighbouring rooms, ApplyDiagonalAndRound cuts some door-less cells into diagonal halves and hands the
// cut-away halves to neighbouring rooms. Every drawing step forks its own source from the injected one, so the same
// seed gives the same stage.
// Limits are reported as error lines in the log, never as exceptions. The result is raw: nameless, and its rooms
// need not start at (0, 0); ShiftToOrigin (LevelOrigin.h) it before it is played or saved.
// Misuse: keeping a NeighborPairInfo or a cell snapshot past a change to the record's cell lists (they point into
// them).
#include "data/grid/CellVocabulary.h"
#include "data/grid/Coordinate.h"
#include "data/grid/Direction.h"
#include "data/master/LevelMaster.h"
#include "editor/generate/GeneratorRandom.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace StageEdit {

class StageGeneratorV2 {
public:
    static constexpr int GridSize = 8;
    // Occupancy of the grid while rooms are cut, indexed [I][J].
    using Checks = std::array<std::array<bool, GridSize>, GridSize>;

    // One room shape: cells relative to its first cell, which is (0, 0), in the order they were added.
    struct BlockInfo {
        std::vector<Game::Coordinate> LocalCells;
    };

    // Two cells of different rooms side by side; compared by identity.
    struct NeighborPairInfo {
        Game::Master::BlockCellMaster* Cell1 = nullptr;
        Game::Master::BlockMaster* Cell1Block = nullptr;
        Game::Direction Cell1Direction = Game::Direction::Up;
        Game::Master::BlockCellMaster* Cell2 = nullptr;
        Game::Master::BlockMaster* Cell2Block = nullptr;
        Game::Direction Cell2Direction = Game::Direction::Down;
        bool operator==(const NeighborPairInfo&) const = default;
    };

    explicit StageGeneratorV2(GeneratorRandom& random) : _random(random) {}

    // The whole stage; none when the room partition fails.
    std::optional<Game::Master::LevelMaster> Generate(int blockCount);

    // Step 1: blockCount connected rooms with walls only, in placement order. Empty below 1; the rooms placed so
    // far when no free square touches them; none when a room cannot be placed in 999 tries.
    std::optional<Game::Master::LevelMaster> GenerateBlocks(int blockCount);
    // Step 2: the inside entrance and the doors, written into the cells' side codes.
    void AttachDoors(Game::Master::LevelMaster& levelMaster);
    // Step 3: diagonal half cells. Works on any record.
    void ApplyDiagonalAndRound(Game::Master::LevelMaster& levelMaster);

    // The free squares next to the placed rooms, in first-found order.
    static std::vector<Game::Coordinate> GetAdjacentPositions(const Game::Master::LevelMaster& levelMaster,
                                                              const Checks& checks);
    std::optional<BlockInfo> GenerateRandomBlockInfo();
    int GetWeightedRandomValue(std::span<const int> values, std::span<const int> weights);
    static bool CanPlaceBlock(int startI, int startJ, const BlockInfo& blockInfo, const Checks& checks);
    static Game::Master::BlockMaster PlaceBlock(int startI, int startJ, const BlockInfo& blockInfo, Checks& checks);
    static bool IsValidCoordinate(Game::Coordinate coordinate, const Checks& checks);
    // Opens one side; throws std::out_of_range for a value outside the four directions.
    static void RemoveWallBlockCellMaster(Game::Master::BlockCellMaster& blockCellMaster, Game::Direction dir);
    // Sets one side; a value outside the four directions changes nothing.
    static void OverwriteCellMasterSideType(Game::Master::BlockCellMaster& blockCellMaster, Game::Direction direction,
                                            Game::SideType sideType);

    // The rooms walked from startBlock to endBlock through the pairs, in walk order.
    std::vector<NeighborPairInfo> GetRandomPath(const Game::Master::BlockMaster& startBlock,
                                                const Game::Master::BlockMaster& endBlock,
                                                const std::vector<NeighborPairInfo>& pairInfos);
    // Turns doors until no cell has more than one inward side (inside door or inside entrance).
    void FixDuplicateInDoor(Game::Master::LevelMaster& levelMaster);
    // Turns each door into a partition door with the given chance (0 to 1).
    void ReplaceSeparateDoor(Game::Master::LevelMaster& levelMaster, float probability);

    static bool HasDoor(const Game::Master::BlockCellMaster& cell);
    // Cuts one cell, if it has a diagonal that keeps its room in one piece; allCells is the step's snapshot. A room
    // may receive the cut-away half, so each room's cell list must have room for one more cell, or the snapshot's
    // pointers dangle (ApplyDiagonalAndRound reserves it).
    void ApplyDiagonal(Game::Master::BlockCellMaster& cell, Game::Master::BlockMaster& block,
                       const std::vector<Game::Master::BlockCellMaster*>& allCells,
                       std::vector<Game::Master::BlockMaster>& allBlocks);

private:
    GeneratorRandom& _random;
};

} // namespace StageEdit
