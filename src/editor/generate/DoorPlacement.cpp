// StageGeneratorV2, step 2: the inside entrance and the doors between rooms.
#include "editor/generate/CellSides.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace StageEdit {
namespace {

using namespace Game::Master;
using Game::Coordinate;
using Game::Direction;
using Game::SideType;
using Pair = StageGeneratorV2::NeighborPairInfo;

// Limits the moves of one walk. The counter is raised before it is tested, so a single try makes
// at most 99 steps.
constexpr int PathMoves = 100;
// Limits the repair passes. The cells are examined once more after the 99th, so the result of that
// pass still counts.
constexpr int FixPasses = 99;

struct EntranceCandidate {
    BlockMaster* Block = nullptr;
    Direction Dir = Direction::Up;
    BlockCellMaster* First = nullptr;
    BlockCellMaster* Second = nullptr;
};

// Searches this room only, so a square held by another room gives null. The pointer leads into the
// room's own list and must not outlive a change to it.
BlockCellMaster* OwnCellAt(BlockMaster& block, Coordinate at) {
    for (BlockCellMaster& cell : Filled(block.Cells))
        if (CellSides::CoordinateOf(cell) == at)
            return &cell;
    return nullptr;
}

template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
    // Keeps first-found order, and the doors are later drawn for in that order.
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

bool Touches(const Pair& pair, const BlockMaster* block) {
    return pair.Cell1Block == block || pair.Cell2Block == block;
}

// True when the pairs have a room in common: A-B and B-C do, A-B and C-D do not.
bool ShareBlock(const Pair& a, const Pair& b) { return Touches(b, a.Cell1Block) || Touches(b, a.Cell2Block); }

// Pairs of side-by-side cells of two cells lying two by two on the outline: the room can be entered there.
std::vector<EntranceCandidate> EntranceCandidates(LevelMaster& level) {
    // Cells of every room are tested, because another room lying farther out also blocks the
    // entrance.
    const std::vector<BlockCellMaster*> all = CellSides::AllCells(level);
    auto allOf = [&](auto inRows, auto test) {
        return std::all_of(all.begin(), all.end(), [&](const BlockCellMaster* c) { return !inRows(*c) || test(*c); });
    };
    std::vector<EntranceCandidate> found;
    for (BlockMaster& block : Filled(level.Blocks))
        for (BlockCellMaster& c : Filled(block.Cells)) {
            // Looking only towards J + 1 here and I + 1 below meets two touching cells once, not
            // once from each.
            if (BlockCellMaster* u = OwnCellAt(block, {c.I, c.J + 1})) {
                auto rows = [&](const BlockCellMaster& x) { return x.J == c.J || x.J == u->J; };
                if (allOf(rows, [&](const BlockCellMaster& x) { return x.I >= c.I; }))
                    found.push_back({&block, Direction::Left, &c, u});
                // Tested apart from Left, since a stretch one cell wide qualifies on both sides.
                // The cells swap places to keep First on the left.
                if (allOf(rows, [&](const BlockCellMaster& x) { return x.I <= c.I; }))
                    found.push_back({&block, Direction::Right, u, &c});
            }
            if (BlockCellMaster* q = OwnCellAt(block, {c.I + 1, c.J})) {
                auto columns = [&](const BlockCellMaster& x) { return x.I == c.I || x.I == q->I; };
                if (allOf(columns, [&](const BlockCellMaster& x) { return x.J <= c.J; }))
                    found.push_back({&block, Direction::Up, &c, q});
                if (allOf(columns, [&](const BlockCellMaster& x) { return x.J >= c.J; }))
                    found.push_back({&block, Direction::Down, q, &c});
            }
        }
    return found;
}

// Every touching of two rooms, recorded once from the room that comes first.
std::vector<Pair> NeighbourPairs(LevelMaster& level) {
    std::vector<Pair> pairs;
    std::vector<BlockMaster>& blocks = Filled(level.Blocks);
    for (BlockMaster& a : blocks)
        for (BlockCellMaster& c : Filled(a.Cells))
            for (Direction d : Game::DirectionUtils::Directions)
                for (BlockMaster& b : blocks) {
                    if (&b == &a)
                        continue;
                    BlockCellMaster* n = OwnCellAt(b, CellSides::CoordinateOf(c).GetNeighbor(d));
                    if (!n)
                        continue;
                    // The same contact turns up again from the other room with the cells swapped.
                    // Skipping it leaves Cell1Block as the earlier of the two rooms in the list.
                    const bool known = std::any_of(pairs.begin(), pairs.end(),
                                                   [&](const Pair& p) { return p.Cell1 == n && p.Cell2 == &c; });
                    if (!known)
                        pairs.push_back({&c, &a, d, n, &b, Game::DirectionUtils::GetOppositeDirection(d)});
                }
    return pairs;
}

// One pair, drawn, for each two rooms that touch; groups in order of first appearance.
std::vector<Pair> OnePairPerNeighbour(const std::vector<Pair>& pairs, GeneratorRandom& r) {
    std::vector<std::vector<Pair>> groups;
    for (const Pair& pair : pairs) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Pair>& g) {
            // Comparing in one order is enough, because NeighbourPairs records two given rooms in
            // the same order each time.
            return g.front().Cell1Block == pair.Cell1Block && g.front().Cell2Block == pair.Cell2Block;
        });
        if (group == groups.end())
            groups.push_back({pair});
        else
            group->push_back(pair);
    }
    std::vector<Pair> chosen;
    chosen.reserve(groups.size());
    for (const std::vector<Pair>& group : groups)
        chosen.push_back(r.Pick(group));
    return chosen;
}

void SetSide(BlockCellMaster& cell, Direction dir, SideType type) {
    StageGeneratorV2::OverwriteCellMasterSideType(cell, dir, type);
}

// Entrances count as ways in, so a cell with an entrance and an inside door is in conflict.
// Outside and partition doors do not count.
bool IsInward(std::int32_t code) {
    const auto type = static_cast<SideType>(code);
    return type == SideType::DoorInside || type == SideType::EntranceInsideL || type == SideType::EntranceInsideR;
}

} // namespace

// Chooses the entrance room first, because the walks start there, then collects all doors before
// writing any of them. Only side codes change, not the cell lists, so the collected pointers stay
// valid throughout.
void StageGeneratorV2::AttachDoors(LevelMaster& levelMaster) {
    GeneratorRandom r = _random.Fork();
    std::vector<BlockMaster>& blocks = Filled(levelMaster.Blocks);

    BlockMaster* entrance = nullptr;
    std::vector<BlockMaster*> twoCellBlocks;
    for (BlockMaster& block : blocks)
        if (Filled(block.Cells).size() == 2)
            twoCellBlocks.push_back(&block);
    // A two-cell room is chosen one time in three. Without such a room the draw is not made at
    // all, which shifts the numbers that follow.
    if (!twoCellBlocks.empty() && r.Below(3) == 2) {
        entrance = r.Pick(twoCellBlocks);
    } else {
        const std::vector<EntranceCandidate> candidates = EntranceCandidates(levelMaster);
        // Without an entrance room the walks have no start, so the step ends before any door is
        // written.
        if (candidates.empty()) {
            Engine::Log::Error("AttachDoors failed. No space to create EntranceInside.");
            return;
        }
        const EntranceCandidate& chosen = r.Pick(candidates);
        entrance = chosen.Block;
        SetSide(*chosen.First, chosen.Dir, SideType::EntranceInsideL);
        SetSide(*chosen.Second, chosen.Dir, SideType::EntranceInsideR);
    }

    // Doors are taken from this list alone, so two rooms get at most one door between them.
    const std::vector<Pair> candidates = OnePairPerNeighbour(NeighbourPairs(levelMaster), r);
    std::vector<Pair> doors;
    for (BlockMaster& x : blocks) {
        std::vector<Pair> own;
        for (const Pair& pair : candidates)
            if (Touches(pair, &x))
                own.push_back(pair);
        // True when an earlier door touches x or a neighbour of x. The list is empty for the first
        // room, which therefore takes the walk from the entrance.
        const bool nearDoor = std::any_of(doors.begin(), doors.end(), [&](const Pair& door) {
            return std::any_of(own.begin(), own.end(), [&](const Pair& p) { return ShareBlock(door, p); });
        });
        // A door can only be near through a pair in own, so the list is not empty here.
        if (nearDoor)
            AddOnce(doors, r.Pick(own));
        else
            for (const Pair& pair : GetRandomPath(*entrance, x, candidates))
                AddOnce(doors, pair);
    }

    for (const Pair& door : doors) {
        // Draws 0 to 49 put the outside code on Cell1, 50 to 100 on Cell2. The two sides always
        // get opposite codes.
        const bool firstOutside = r.Range(0, 101) < 50;
        SetSide(*door.Cell1, door.Cell1Direction, firstOutside ? SideType::DoorOutside : SideType::DoorInside);
        SetSide(*door.Cell2, door.Cell2Direction, firstOutside ? SideType::DoorInside : SideType::DoorOutside);
    }
    // Directions are settled while each door still has an inside and an outside code; partition
    // doors carry neither.
    FixDuplicateInDoor(levelMaster);
    if (r.Range(0, 101) < 21)
        ReplaceSeparateDoor(levelMaster, r.Range(0, 101) < 51 ? 0.5f : 1.0f);
}

// Walks at random from room to room and collects the pairs it crosses, detours included. It ends
// at endBlock or at the move limit, so endBlock has to be reachable through pairInfos. Equal rooms
// give an empty path.
std::vector<Pair> StageGeneratorV2::GetRandomPath(const BlockMaster& startBlock, const BlockMaster& endBlock,
                                                  const std::vector<Pair>& pairInfos) {
    GeneratorRandom p = _random.Fork();
    std::vector<Pair> path;
    std::vector<const BlockMaster*> visited; // the start is not marked, so a walk may come back to it once
    const BlockMaster* current = &startBlock;
    if (&endBlock == &startBlock)
        return path;
    auto isVisited = [&](const BlockMaster* b) {
        return std::find(visited.begin(), visited.end(), b) != visited.end();
    };
    for (int moves = 0;;) {
        if (++moves >= PathMoves) {
            Engine::Log::Error("GetRandomPath failed.");
            return path;
        }
        std::vector<const Pair*> options;
        // Once the current room is marked, a pair leads on only if its other room is not. Each
        // step thus enters a room new to this try.
        for (const Pair& pair : pairInfos)
            if (Touches(pair, current) && !(isVisited(pair.Cell1Block) && isVisited(pair.Cell2Block)))
                options.push_back(&pair);
        // At a dead end the whole try is thrown away, so no pair of it reaches the result.
        if (options.empty()) {
            visited.clear();
            path.clear();
            moves = 0;
            current = &startBlock;
            continue;
        }
        const Pair& step = *p.Pick(options);
        current = step.Cell1Block == current ? step.Cell2Block : step.Cell1Block;
        visited.push_back(current);
        // Going from the start to A and back crosses one pair twice, but it is listed once.
        AddOnce(path, step);
        if (current == &endBlock)
            return path;
    }
}

// Repeats passes because a turned door becomes a way in for the neighbour, which may then have too
// many itself.
void StageGeneratorV2::FixDuplicateInDoor(LevelMaster& levelMaster) {
    GeneratorRandom f = _random.Fork();
    struct Listed {
        BlockCellMaster* Cell;
        std::vector<std::pair<Direction, std::int32_t>> Sides;
    };
    for (int passes = 0;;) {
        std::vector<Listed> kept;
        for (BlockCellMaster* cell : CellSides::AllCells(levelMaster)) {
            Listed listed{cell, {}};
            for (Direction dir : Game::DirectionUtils::Directions)
                if (IsInward(CellSides::Side(*cell, dir)))
                    listed.Sides.emplace_back(dir, CellSides::Side(*cell, dir));
            // One way in is allowed. The codes are copied as they stand now, so a door turned
            // towards a listed cell during this pass is handled in the next.
            if (listed.Sides.size() > 1)
                kept.push_back(std::move(listed));
        }
        if (kept.empty())
            return;
        if (passes == FixPasses) {
            Engine::Log::Error("Fix Duplicate InDoor failed.");
            return;
        }
        ++passes;
        const std::vector<BlockCellMaster*> all = CellSides::AllCells(levelMaster);
        for (const Listed& listed : kept) {
            // Each inside door keeps its way in unless the draw picks another inward side; entrances never turn.
            std::vector<Direction> turned;
            for (const auto& [dir, code] : listed.Sides) {
                if (static_cast<SideType>(code) != SideType::DoorInside)
                    continue;
                // With three inward sides a door keeps its way one time in three. Each door draws
                // for itself, so several may turn in one pass, or none.
                const auto pick = static_cast<std::size_t>(f.Below(static_cast<int>(listed.Sides.size())));
                if (listed.Sides[pick].first != dir)
                    turned.push_back(dir);
            }
            for (Direction dir : turned) {
                SetSide(*listed.Cell, dir, SideType::DoorOutside);
                // Both sides must change together, or the door would lead outwards from both
                // cells.
                if (BlockCellMaster* n =
                        CellSides::FirstAt(all, CellSides::CoordinateOf(*listed.Cell).GetNeighbor(dir)))
                    SetSide(*n, Game::DirectionUtils::GetOppositeDirection(dir), SideType::DoorInside);
            }
        }
    }
}

// Goes through the cells and rewrites both sides of a chosen door, so the second side is no longer
// an inside or outside door when its own cell is reached.
void StageGeneratorV2::ReplaceSeparateDoor(LevelMaster& levelMaster, float probability) {
    GeneratorRandom s = _random.Fork();
    const std::vector<BlockCellMaster*> all = CellSides::AllCells(levelMaster);
    for (BlockCellMaster* cell : all)
        for (Direction dir : Game::DirectionUtils::Directions) {
            const auto type = static_cast<SideType>(CellSides::Side(*cell, dir));
            if (type != SideType::DoorOutside && type != SideType::DoorInside)
                continue;
            // At 0.5 a draw of 0 to 50 replaces the door and 51 to 100 leaves it. At 1.0 no draw
            // exceeds 100, so every door is replaced.
            if (probability * 100 < static_cast<float>(s.Range(0, 101)))
                continue;
            SetSide(*cell, dir, SideType::DoorPartition);
            if (BlockCellMaster* n = CellSides::FirstAt(all, CellSides::CoordinateOf(*cell).GetNeighbor(dir)))
                SetSide(*n, Game::DirectionUtils::GetOppositeDirection(dir), SideType::DoorPartition);
        }
}

} // namespace StageEdit
