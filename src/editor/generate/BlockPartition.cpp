// StageGeneratorV2, step 1: the room partition.
#include "editor/generate/CellSides.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace StageEdit {
namespace {

using namespace Game::Master;
using Game::Coordinate;
using Game::Direction;

constexpr std::array<int, 7> SizeValues = {2, 3, 4, 5, 6, 7, 8};
// Paired with SizeValues by position. The weights add up to 17, so sizes 5 and 6 come up 4 times
// in 17 each, and sizes 2 and 8 once in 17 each.
constexpr std::array<int, 7> SizeWeights = {1, 2, 3, 4, 4, 2, 1};
// Tries allowed for each room, not for the whole level.
constexpr int PlacementTries = 999;
// The shape walk counts its direction draws from 100 up to 1000 over the whole shape.
constexpr int WalkDrawsFrom = 100;
// The counter is raised before it is tested, so draws 101 to 999 go ahead: 899 in all, including
// those that hit a taken cell.
constexpr int WalkDrawsTo = 1000;

bool Contains(const std::vector<Coordinate>& list, Coordinate c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

} // namespace

// Places rooms one at a time, each anchored on a free square next to the rooms already there, so
// the partition stays connected. A room that uses up its tries discards the whole level and gives
// none; running out of free neighbouring squares instead returns the rooms placed so far.
std::optional<LevelMaster> StageGeneratorV2::GenerateBlocks(int blockCount) {
    LevelMaster level;
    GeneratorRandom g = _random.Fork();
    Checks checks{};
    if (blockCount < 1)
        return level;
    std::vector<BlockMaster>& blocks = Filled(level.Blocks);
    for (int placed = 0; placed < blockCount; ++placed) {
        for (int tries = 0;;) {
            if (tries >= PlacementTries) {
                Engine::Log::Error("Block placement failed.");
                return std::nullopt;
            }
            Coordinate anchor;
            if (blocks.empty()) {
                const int i = g.Range(0, GridSize);
                anchor = Coordinate(i, g.Range(0, GridSize));
            } else {
                const std::vector<Coordinate> candidates = GetAdjacentPositions(level, checks);
                if (candidates.empty()) {
                    Engine::Log::Error("No adjacent positions available.");
                    return level;
                }
                anchor = g.Pick(candidates);
            }
            const std::optional<BlockInfo> shape = GenerateRandomBlockInfo();
            // A shape that could not be generated uses up a try just like one that does not fit,
            // so the loop always ends. Each new try also draws a new anchor.
            ++tries;
            // Every shape contains (0, 0), which lands on the anchor itself; that is what makes
            // the new room touch an earlier one.
            if (shape && CanPlaceBlock(anchor.I(), anchor.J(), *shape, checks)) {
                blocks.push_back(PlaceBlock(anchor.I(), anchor.J(), *shape, checks));
                break;
            }
        }
    }
    return level;
}

// Each free square is listed once, however many cells border it, so a square in a nook is no
// likelier to be picked than another.
std::vector<Coordinate> StageGeneratorV2::GetAdjacentPositions(const LevelMaster& levelMaster, const Checks& checks) {
    std::vector<Coordinate> found;
    for (const BlockMaster& block : OrEmpty(levelMaster.Blocks))
        for (const BlockCellMaster& cell : OrEmpty(block.Cells))
            for (Direction dir : Game::DirectionUtils::Directions) {
                const Coordinate next = CellSides::CoordinateOf(cell).GetNeighbor(dir);
                if (IsValidCoordinate(next, checks) && !Contains(found, next))
                    found.push_back(next);
            }
    return found;
}

std::optional<StageGeneratorV2::BlockInfo> StageGeneratorV2::GenerateRandomBlockInfo() {
    GeneratorRandom s = _random.Fork();
    // A target the walk grows towards, not an exact size: with the square start a drawn size of 2
    // or 3 still yields four cells, because the walk below never runs.
    const int size = GetWeightedRandomValue(SizeValues, SizeWeights);
    std::vector<Coordinate> cells = {{0, 0}};
    Coordinate current(0, 0);
    // Two times in three the shape starts as a 2 x 2 square to the right and below its first cell.
    const int start = s.Range(1, 4);
    if (start == 1 || start == 2)
        cells.insert(cells.end(), {{1, 0}, {0, -1}, {1, -1}});
    for (int draws = WalkDrawsFrom; static_cast<int>(cells.size()) < size;) {
        if (++draws >= WalkDrawsTo) {
            Engine::Log::Error("Block Generated failed.");
            return std::nullopt;
        }
        const Coordinate next = current.GetNeighbor(s.Pick(Game::DirectionUtils::Directions));
        // A taken cell costs a draw but does not move the walk, which goes on from the last cell
        // added. A walk that has boxed itself in keeps landing here until the draw limit ends it.
        if (Contains(cells, next))
            continue;
        cells.push_back(next);
        current = next;
    }
    return BlockInfo{std::move(cells)};
}

// Picks the first value whose running weight sum exceeds the roll. With the size tables a roll of
// 7 passes the sums 1, 3 and 6 and stops at 10, giving size 5. Weights must be at least as many as
// values, and values must not be empty.
int StageGeneratorV2::GetWeightedRandomValue(std::span<const int> values, std::span<const int> weights) {
    GeneratorRandom w = _random.Fork();
    int total = 0;
    for (int weight : weights)
        total += weight;
    const int r = w.Range(0, total);
    int running = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        running += weights[k];
        if (r < running)
            return values[k];
    }
    return values.back();
}

// Only tests and marks nothing, so a rejected shape leaves the grid as it was for the next try.
bool StageGeneratorV2::CanPlaceBlock(int startI, int startJ, const BlockInfo& blockInfo, const Checks& checks) {
    return std::all_of(blockInfo.LocalCells.begin(), blockInfo.LocalCells.end(), [&](Coordinate local) {
        return IsValidCoordinate({startI + local.I(), startJ + local.J()}, checks);
    });
}

// Call only after CanPlaceBlock has accepted the same position and shape: the grid is indexed here
// without a range check.
BlockMaster StageGeneratorV2::PlaceBlock(int startI, int startJ, const BlockInfo& blockInfo, Checks& checks) {
    BlockMaster block;
    const auto wall = static_cast<std::int32_t>(Game::SideType::Wall);
    for (Coordinate local : blockInfo.LocalCells) {
        const int i = startI + local.I();
        const int j = startJ + local.J();
        checks[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
        BlockCellMaster cell{.I = i, .J = j, .Up = wall, .Right = wall, .Down = wall, .Left = wall};
        // Each cell opens only its own side, and its neighbour opens the matching one on its turn.
        // For (0, 0) and (1, 0) the first loses its right wall and the second its left; the outer
        // walls stay.
        for (Direction dir : Game::DirectionUtils::Directions)
            if (Contains(blockInfo.LocalCells, local.GetNeighbor(dir)))
                RemoveWallBlockCellMaster(cell, dir);
        Filled(block.Cells).push_back(cell);
    }
    return block;
}

bool StageGeneratorV2::IsValidCoordinate(Coordinate coordinate, const Checks& checks) {
    const int i = coordinate.I();
    const int j = coordinate.J();
    // The range tests come first, so the grid is never indexed with a square outside it.
    return i >= 0 && i < GridSize && j >= 0 && j < GridSize &&
           !checks[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void StageGeneratorV2::RemoveWallBlockCellMaster(BlockCellMaster& blockCellMaster, Direction dir) {
    CellSides::Side(blockCellMaster, dir) = static_cast<std::int32_t>(Game::SideType::None);
}

void StageGeneratorV2::OverwriteCellMasterSideType(BlockCellMaster& blockCellMaster, Direction direction,
                                                   Game::SideType sideType) {
    // Values outside the four directions are ignored here, before Side could throw on them.
    const int value = static_cast<int>(direction);
    if (value < 0 || value > 3)
        return;
    CellSides::Side(blockCellMaster, direction) = static_cast<std::int32_t>(sideType);
}

} // namespace StageEdit
