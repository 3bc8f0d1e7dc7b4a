// StageGeneratorV2, step 3: diagonal half cells.
#include "board/BlockControlHelper.h"
#include "editor/generate/CellSides.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace StageEdit {
namespace {

using namespace Game::Master;
using Game::Diagonal;
using Game::Direction;
using Game::SideType;
using Neighbours = std::array<BlockCellMaster*, 4>;

constexpr int CutChanceBelow = 20;

// The two sides of each half, by diagonal code.
std::array<Direction, 2> SidesOf(Diagonal d) {
    switch (d) {
    case Diagonal::UR:
        return {Direction::Up, Direction::Right};
    case Diagonal::RD:
        return {Direction::Right, Direction::Down};
    case Diagonal::DL:
        return {Direction::Down, Direction::Left};
    default:
        return {Direction::Left, Direction::Up};
    }
}

Diagonal OppositeOf(Diagonal d) { return static_cast<Diagonal>((static_cast<int>(d) + 1) % 4 + 1); }

// A side and the two halves that touch it, in the order candidates are listed.
struct CandidateRow {
    Direction Side;
    std::array<Diagonal, 2> Halves;
};
constexpr std::array<CandidateRow, 4> CandidateTable = {{{Direction::Up, {Diagonal::UR, Diagonal::LU}},
                                                         {Direction::Right, {Diagonal::UR, Diagonal::RD}},
                                                         {Direction::Down, {Diagonal::RD, Diagonal::DL}},
                                                         {Direction::Left, {Diagonal::DL, Diagonal::LU}}}};

BlockCellMaster*& At(Neighbours& n, Direction d) { return n[static_cast<std::size_t>(d)]; }

// A neighbour cut earlier in the step whose own half no longer faces the cell: whatever stands against the cell
// on that side is a half cell that joined through it, and cutting the cell away from it would split that room.
bool FacesForeignHalf(const BlockCellMaster& neighbour, Direction towardNeighbour) {
    const auto diagonal = static_cast<Diagonal>(neighbour.Diagonal);
    return diagonal != Diagonal::None && !Game::BlockControlHelper::IsBlockCellFilled(
                                             Game::DirectionUtils::GetOppositeDirection(towardNeighbour), diagonal);
}

// The kept half still touches its own room, and the cut-away half touches nothing of it.
bool IsCandidateDiagonal(const BlockMaster& block, Neighbours& n, Direction side, Diagonal d) {
    if (!CellSides::Holds(block, At(n, side)))
        return false;
    for (Direction away : SidesOf(OppositeOf(d))) {
        const BlockCellMaster* beyond = At(n, away);
        if (CellSides::Holds(block, beyond) || (beyond && FacesForeignHalf(*beyond, away)))
            return false;
    }
    return true;
}

// Stable ascending order by one drawn key per item, keys drawn in item order.
template <typename T>
std::vector<T> Shuffled(const std::vector<T>& items, GeneratorRandom& random) {
    std::vector<int> keys;
    keys.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        keys.push_back(random.Any());
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal keys keep item order.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; });
    std::vector<T> result;
    result.reserve(order.size());
    for (std::size_t k : order)
        result.push_back(items[k]);
    return result;
}

} // namespace

bool StageGeneratorV2::HasDoor(const BlockCellMaster& cell) {
    for (std::int32_t code : {cell.Left, cell.Right, cell.Up, cell.Down})
        switch (static_cast<SideType>(code)) {
        case SideType::DoorOutside:
        case SideType::DoorInside:
        case SideType::DoorPartition:
        case SideType::EntranceInsideL:
        case SideType::EntranceInsideR:
            return true;
        default:
            break;
        }
    return false;
}

void StageGeneratorV2::ApplyDiagonalAndRound(LevelMaster& levelMaster) {
    GeneratorRandom d = _random.Fork();
    std::vector<BlockMaster>& blocks = Filled(levelMaster.Blocks);
    // A room receives at most one half per square, so reserving that much keeps the snapshot's pointers valid.
    const std::size_t cellCount = CellSides::AllCells(levelMaster).size();
    for (BlockMaster& block : blocks) {
        std::vector<BlockCellMaster>& cells = Filled(block.Cells);
        cells.reserve(cells.size() + cellCount);
    }
    const std::vector<BlockCellMaster*> snapshot = CellSides::AllCells(levelMaster);

    std::vector<BlockMaster*> rooms;
    rooms.reserve(blocks.size());
    for (BlockMaster& block : blocks)
        rooms.push_back(&block);
    for (BlockMaster* block : Shuffled(rooms, d)) {
        std::vector<BlockCellMaster*> cells;
        for (BlockCellMaster& cell : Filled(block->Cells))
            cells.push_back(&cell);
        for (BlockCellMaster* cell : Shuffled(cells, d)) {
            const int chance = d.Range(0, 101);
            if (chance >= CutChanceBelow || cell->Diagonal != static_cast<int>(Diagonal::None) || HasDoor(*cell))
                continue;
            ApplyDiagonal(*cell, *block, snapshot, blocks);
        }
    }
}

void StageGeneratorV2::ApplyDiagonal(BlockCellMaster& cell, BlockMaster& block,
                                     const std::vector<BlockCellMaster*>& allCells,
                                     std::vector<BlockMaster>& allBlocks) {
    GeneratorRandom a = _random.Fork();
    Neighbours n{};
    for (Direction dir : Game::DirectionUtils::Directions)
        At(n, dir) = CellSides::FirstAt(allCells, CellSides::CoordinateOf(cell).GetNeighbor(dir));

    std::vector<Diagonal> candidates;
    for (const CandidateRow& row : CandidateTable)
        for (Diagonal half : row.Halves)
            if (IsCandidateDiagonal(block, n, row.Side, half) &&
                std::find(candidates.begin(), candidates.end(), half) == candidates.end())
                candidates.push_back(half);
    if (candidates.empty())
        return;

    const Diagonal kept = a.Pick(candidates);
    const Diagonal away = OppositeOf(kept);
    const std::array<Direction, 2> awaySides = SidesOf(away);
    cell.Diagonal = static_cast<std::int32_t>(kept);
    for (Direction dir : Game::DirectionUtils::Directions)
        if (CellSides::Holds(block, At(n, dir)) ||
            std::find(awaySides.begin(), awaySides.end(), dir) != awaySides.end())
            RemoveWallBlockCellMaster(cell, dir);

    std::vector<std::pair<Direction, BlockCellMaster*>> outer;
    for (Direction dir : awaySides)
        if (At(n, dir))
            outer.emplace_back(dir, At(n, dir));
    if (outer.empty())
        return; // the cut-away half faces only the outline and belongs to no room

    const auto wall = static_cast<std::int32_t>(SideType::Wall);
    BlockCellMaster half{.I = cell.I, .J = cell.J, .Diagonal = static_cast<std::int32_t>(away)};
    for (Direction dir : awaySides)
        CellSides::Side(half, dir) = wall;
    const BlockCellMaster* target = a.Pick(outer).second;
    auto targetBlock = std::find_if(allBlocks.begin(), allBlocks.end(),
                                    [&](const BlockMaster& b) { return CellSides::Holds(b, target); });
    if (targetBlock == allBlocks.end()) {
        Engine::Log::Error("targetBlock is not found.");
        return;
    }
    BlockCellMaster& joined = Filled(targetBlock->Cells).emplace_back(half);
    for (const auto& [dir, neighbour] : outer)
        if (CellSides::Holds(*targetBlock, neighbour)) {
            RemoveWallBlockCellMaster(*neighbour, Game::DirectionUtils::GetOppositeDirection(dir));
            RemoveWallBlockCellMaster(joined, dir);
        }
}

} // namespace StageEdit
