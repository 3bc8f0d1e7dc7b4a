/*
 * Turns the cells and markers drawn in the editor into a level record, and draws a record back as
 * objects under a parent. On the way out the cells are sorted and flooded into rooms, two offsets
 * are worked out from all the rooms together, and each room is then written with the markers its
 * full cells claim. Entrances are gathered in drawing coordinates while the rooms are written and
 * shifted afterwards. On the way back the cells are made first, because entrances are set on cells
 * looked up by square; labels, gimmicks and lock areas follow.
 */
#include "editor/Serializer.h"

#include "editor/Spawn.h"
#include "editor/generate/CellSides.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fmt/format.h>

namespace StageEdit {
namespace {

using Game::Coordinate;
using Game::Direction;
using Game::DirectionUtils::Directions;
using Game::DirectionUtils::GetOppositeDirection;
namespace M = Game::Master;

using Group = std::vector<BlockCell*>;
using Area = std::vector<GridLockCell*>;

// By (I, J); the two halves of a split square keep the order they were drawn in.
template <typename Cell>
std::vector<Cell*> SortedCells(std::vector<Engine::Ref<Cell>>& list) {
    // The index is kept because std::sort does not preserve the order of equal elements, and the
    // two halves of a square compare equal. Each Ref must hold a cell, since the pointers are
    // followed without a test.
    std::vector<std::pair<Cell*, std::size_t>> drawn;
    drawn.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k)
        drawn.emplace_back(list[k].Get(), k);
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
        const int order = a.first->CompareTo(*b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::vector<Cell*> cells;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        cells.push_back(drawn[k].first);
        // Writes the sorted order back into the caller's list. The raw pointers were copied out
        // beforehand, so overwriting the entries loses no cell.
        list[k] = *drawn[k].first;
    }
    return cells;
}

// Breadth first from the smallest remaining cell; a cell joins once, by identity, since two halves share a square.
template <typename Cell, typename Joins>
std::vector<std::vector<Cell*>> Grouping(const std::vector<Cell*>& sorted, Joins joins) {
    // Cells that no group has taken yet. Erasing keeps the order, so the front is the smallest one
    // left and the groups come out ordered by their first cell.
    std::vector<Cell*> remaining = sorted;
    std::vector<std::vector<Cell*>> groups;
    auto isRemaining = [&](Cell* c) { return std::find(remaining.begin(), remaining.end(), c) != remaining.end(); };
    while (!remaining.empty()) {
        std::vector<Cell*>& group = groups.emplace_back();
        std::deque<Cell*> queue{remaining.front()};
        while (!queue.empty()) {
            Cell* taken = queue.front();
            queue.pop_front();
            // A cell can be queued twice before it is taken: in an open block of two by two, (0,
            // 1) and (1, 0) both queue (1, 1). The second copy is dropped here.
            if (std::find(group.begin(), group.end(), taken) == group.end())
                group.push_back(taken);
            // Leaving the remaining list is what ends the search, because a cell that has been
            // taken can no longer be queued.
            std::erase(remaining, taken);
            // joins decides which cells are connected on side d and hands each one to the
            // callback; the callback filters out those already taken.
            for (Direction d : Directions)
                joins(*taken, d, [&](Cell* next) {
                    if (isRemaining(next))
                        queue.push_back(next);
                });
        }
    }
    return groups;
}

// Two cells share a room when they lie on adjacent squares and IsNone holds for both facing sides,
// so something set on either side is enough to part them. The halves of one square are not
// compared with each other; they end up in one room only by way of other cells.
std::vector<Group> GroupCells(const std::vector<BlockCell*>& sorted) {
    return Grouping<BlockCell>(sorted, [&](BlockCell& taken, Direction d, auto queue) {
        const Coordinate next = taken.Coordinate().GetNeighbor(d);
        for (BlockCell* n : sorted)
            if (n->Coordinate() == next && taken.IsNone(d) && n->IsNone(GetOppositeDirection(d)))
                queue(n);
    });
}

// Follows the connect flag of the taken cell alone. PutLockArea sets the flag on both cells of a
// pair, and RemoveLockCell clears it on the neighbours of a removed cell.
std::vector<Area> GroupLockCells(const std::vector<GridLockCell*>& sorted) {
    return Grouping<GridLockCell>(sorted, [&](GridLockCell& taken, Direction d, auto queue) {
        if (!taken.GetConnect(d))
            return;
        const Coordinate next = taken.Coordinate().GetNeighbor(d);
        const auto n =
            std::find_if(sorted.begin(), sorted.end(), [&](GridLockCell* c) { return c->Coordinate() == next; });
        if (n != sorted.end())
            queue(*n);
    });
}

// The boxes of a cell (half sizes 0.5, 1.5, 0.5) and of a marker (0.25) meet, faces that touch included.
bool Claims(const Engine::Component& cell, const Engine::Component& marker) {
    // The limits are the sums of the half sizes, 0.5 + 0.25 and 1.5 + 0.25. A marker on the corner
    // of four squares is 0.5 away on both axes and meets all four cells; one at the centre of the
    // next square is 1 away and does not.
    const glm::vec3 d = glm::abs(marker.Transform().Position() - cell.Transform().Position());
    return d.x <= 0.75f && d.y <= 1.75f && d.z <= 0.75f;
}

// One axis past the border is enough: (8, 0) and (0, 8) are decoy squares, (7, 7) is not.
bool IsDecoyCell(Coordinate c) { return c.I() >= Serializer::FakeBorderI || c.J() >= Serializer::FakeBorderJ; }

Coordinate SmallestOf(const Group& group) {
    std::optional<Coordinate> smallest;
    for (const BlockCell* cell : group)
        CellSides::Widen(smallest, cell->Coordinate());
    return smallest.value_or(Coordinate{});
}

// The smallest coordinate decides, so a room that covers (7, 0) and (8, 0) counts as real.
bool IsDecoyGroup(const Group& group) { return IsDecoyCell(SmallestOf(group)); }

// Over the real rooms only: a decoy drawn lower than them must not move the grid off (0, 0). Over every cell when
// there are only decoys.
Coordinate CalculateOffset(const std::vector<Group>& groups) {
    // Both minimums are gathered in one pass, since whether there is a real room at all is known
    // only at the end. With the real rooms starting at (2, 1), an entrance on (3, 1) is stored at
    // (1, 0).
    std::optional<Coordinate> real, all;
    for (const Group& group : groups)
        for (const BlockCell* cell : group) {
            CellSides::Widen(all, cell->Coordinate());
            if (!IsDecoyGroup(group))
                CellSides::Widen(real, cell->Coordinate());
        }
    return real.value_or(all.value_or(Coordinate{}));
}

// The amount to subtract from decoy coordinates so that their smallest square lands on the corner
// of its quadrant. Without decoys the result is not applied to anything.
Coordinate CalculateFakeOffset(const std::vector<Group>& groups) {
    std::optional<Coordinate> fakeMin;
    bool reachesColumn7 = false, reachesRow7 = false;
    for (const Group& group : groups) {
        const bool decoySide =
            std::any_of(group.begin(), group.end(), [](const BlockCell* c) { return IsDecoyCell(c->Coordinate()); });
        for (const BlockCell* cell : group) {
            const Coordinate c = cell->Coordinate();
            if (decoySide)
                CellSides::Widen(fakeMin, c);
            else {
                // A real room that touches the last column or row of the play area pushes the
                // decoys one square further out on that axis.
                reachesColumn7 |= c.I() >= Serializer::FakeBorderI - 1;
                reachesRow7 |= c.J() >= Serializer::FakeBorderJ - 1;
            }
        }
    }
    const Coordinate least = fakeMin.value_or(Coordinate{});
    const Coordinate base = Serializer::CalculateFakeBaseCoordinate(least.I(), least.J());
    // Decoys on both sides of the play area have no one quadrant; moving them to (0, 0) would make them real.
    if (fakeMin && base == Coordinate{})
        return {};
    // Decoys starting at (9, 2) have the base (8, 0), so the offset is (1, 2) and that square is
    // stored at (8, 0). When a real room reaches column 7 the offset becomes (0, 2) and the square
    // is stored at (9, 0).
    return {least.I() - base.I() - (reachesColumn7 ? 1 : 0), least.J() - base.J() - (reachesRow7 ? 1 : 0)};
}

glm::vec3 Relative(const Engine::Component& marker, Coordinate offset) {
    return marker.Transform().LocalPosition() - glm::vec3(offset.I(), 0, offset.J());
}

M::BlockNameMaster SerializeBlockName(const BlockName& label, Coordinate offset) {
    // A quarter turn may read back a hair short (269.9999); it is stored as the turn it is.
    const float yaw = Engine::NormalizeDegrees(label.Transform().LocalEulerAngles().y);
    const auto [width, height] = label.GetSize();
    return {.Name = label.GetText(),
            .Position = Relative(label, offset),
            .Rotation = static_cast<int>(yaw),
            .Width = width,
            .Height = height};
}

template <typename Marker>
M::GimmickMaster SerializeGimmick(const Marker& marker, Game::GimmickType type, Coordinate offset) {
    // Stays 0 for markers without a count. The test has to be if constexpr, because Count() must
    // not be compiled for a type that lacks it.
    int param = 0;
    if constexpr (std::is_base_of_v<CountMarker, Marker>)
        param = marker.Count();
    return {.Type = static_cast<int>(type), .Param = param, .Position = Relative(marker, offset)};
}

// The slots of one room: at most one marker of each kind.
struct Slots {
    // A null slot means that no cell of the room has claimed a marker of that kind, and nothing is
    // written for it.
    BlockName* name = nullptr;
    BlockRotationAxis* rotationAxis = nullptr;
    BlockLock* lock = nullptr;
    BlockSecretName* secretName = nullptr;
    BlockBomb* bomb = nullptr;
    BlockBox* box = nullptr;
};

// Only a square that is neither halved nor rounded claims markers. OnRoom applies the same rule to
// records, so a marker placed on reading is found again on writing.
bool IsFull(const BlockCell& cell) {
    return cell.GetDiagonal() == Game::Diagonal::None && cell.GetRound() == Game::Round::None;
}

// The first marker of the list that the cell claims takes the room's slot. Markers are not used up: one on the edge
// or corner of two rooms' full cells is written into both.
template <typename Marker>
void Claim(const BlockCell& cell, const std::vector<Marker*>& markers, Marker*& slot) {
    const auto found = std::find_if(markers.begin(), markers.end(), [&](const Marker* m) { return Claims(cell, *m); });
    // Runs once for each full cell, so a later cell that claims a marker replaces the one found by
    // an earlier cell. A cell that claims nothing leaves the slot alone.
    if (found != markers.end())
        slot = *found;
}

// Entrances of all rooms, each a square with a side, still in drawing coordinates. They belong to
// the level and not to a room, which is why one object is passed through every SerializeGroup
// call.
struct Entrances {
    std::vector<Game::CoordinateD> outside, insideL, insideR;
};

// Writes one room with the offset the caller chose for it, and appends the room's entrances, not
// yet shifted, to the shared lists.
M::BlockMaster SerializeGroup(const Group& group, const MarkerLists& markers, Coordinate offset, Entrances& entrances) {
    Slots slots;
    M::BlockMaster block;
    for (const BlockCell* cell : group) {
        for (Direction d : Directions) {
            const auto side = Game::CoordinateD::Get(cell->Coordinate(), d);
            if (cell->HasEntrance(d))
                entrances.outside.push_back(side);
            if (cell->HasEntranceInsideL(d))
                entrances.insideL.push_back(side);
            if (cell->HasEntranceInsideR(d))
                entrances.insideR.push_back(side);
        }
        if (IsFull(*cell)) {
            Claim(*cell, markers.names, slots.name);
            Claim(*cell, markers.rotationAxes, slots.rotationAxis);
            Claim(*cell, markers.locks, slots.lock);
            Claim(*cell, markers.secretNames, slots.secretName);
            Claim(*cell, markers.bombs, slots.bomb);
            Claim(*cell, markers.boxes, slots.box);
        }
        M::Filled(block.Cells).push_back(cell->Serialize(offset));
    }
    if (slots.name)
        block.BlockName = SerializeBlockName(*slots.name, offset);
    using Game::GimmickType;
    // Gimmicks are added in a fixed order of kinds, whatever order the markers were drawn in. The
    // list is touched only for a slot that is set, and readers test it before walking it.
    if (slots.rotationAxis)
        M::Filled(block.Gimmicks).push_back(SerializeGimmick(*slots.rotationAxis, GimmickType::RotationAxis, offset));
    if (slots.lock)
        M::Filled(block.Gimmicks).push_back(SerializeGimmick(*slots.lock, GimmickType::Lock, offset));
    if (slots.secretName)
        M::Filled(block.Gimmicks).push_back(SerializeGimmick(*slots.secretName, GimmickType::SecretName, offset));
    if (slots.bomb)
        M::Filled(block.Gimmicks).push_back(SerializeGimmick(*slots.bomb, GimmickType::Bomb, offset));
    if (slots.box)
        M::Filled(block.Gimmicks).push_back(SerializeGimmick(*slots.box, GimmickType::Box, offset));
    return block;
}

// An entrance no longer knows its room here, so its own square picks the offset. With a decoy
// offset of (1, 2), an entrance on (9, 2) is stored at (8, 0). The order of the list is kept.
std::vector<M::EntranceMaster> SerializeEntranceList(const std::vector<Game::CoordinateD>& list, Coordinate offset,
                                                     Coordinate fakeOffset) {
    std::vector<M::EntranceMaster> entrances;
    for (const Game::CoordinateD e : list) {
        const Coordinate o = IsDecoyCell(Coordinate(e)) ? fakeOffset : offset;
        entrances.push_back({.I = e.I() - o.I(), .J = e.J() - o.J(), .Direction = e.D()});
    }
    return entrances;
}

// Pairs each lock marker with the first area that has a cell touching it. A marker touching no
// area and an area without a marker are both left out, and two markers on one area give two
// records with the same cells.
std::vector<M::GridLockMaster> SerializeGridLocks(LockCellList& lockCells, const std::vector<GridLock*>& gridLocks,
                                                  Coordinate offset) {
    const std::vector<Area> areas = GroupLockCells(SortedCells(lockCells));
    std::vector<M::GridLockMaster> records;
    for (const GridLock* marker : gridLocks)
        for (const Area& area : areas)
            if (std::any_of(area.begin(), area.end(), [&](const GridLockCell* c) { return Claims(*c, *marker); })) {
                M::GridLockMaster& record = records.emplace_back();
                // Cells is optional and has to be created before the push through the arrow below.
                record.Cells.emplace();
                for (const GridLockCell* cell : area)
                    record.Cells->push_back(cell->Serialize(offset));
                record.Count = marker->Count();
                record.Position = Relative(*marker, offset);
                // Stops at the first matching area, so a marker is written at most once even when
                // it touches several.
                break;
            }
    return records;
}

template <typename Marker>
Marker& SpawnCount(const std::string& address, Engine::Transform& parent, glm::vec3 at, int count) {
    Marker& marker = Spawn<Marker>(address, parent, at);
    marker.SetCount(count);
    return marker;
}

// Whether a point lies on one of the room's full cells.
bool OnRoom(const M::BlockMaster& block, glm::vec3 at) {
    // Works on record coordinates and ignores height. The edge belongs to both neighbours: x = 2.5
    // lies on the cells of columns 2 and 3. This is tighter than the 0.75 of Claims.
    return block.Cells && std::any_of(block.Cells->begin(), block.Cells->end(), [&](const M::BlockCellMaster& c) {
               return c.Diagonal == 0 && c.Round == 0 && std::fabs(at.x - static_cast<float>(c.I)) <= 0.5f &&
                      std::fabs(at.z - static_cast<float>(c.J)) <= 0.5f;
           });
}

// Where a gimmick's marker is drawn: where the record puts it, when that is on its room. Boxes and secret names are
// stored without a place of their own (the board takes theirs from the room), and a marker off its room would be
// given to another room or to none; such a marker goes on the room's name, or else its first full cell.
glm::vec3 MarkerPlace(const M::BlockMaster& block, glm::vec3 stored) {
    // The stored place wins if it can. For a room made of the single full cell (3, 4), a gimmick
    // stored at the origin is off the room, so it goes to the name if that is on the cell, and
    // otherwise to (3, 0, 4).
    if (OnRoom(block, stored))
        return stored;
    if (block.BlockName && OnRoom(block, block.BlockName->Position))
        return block.BlockName->Position;
    if (block.Cells)
        for (const M::BlockCellMaster& c : *block.Cells)
            if (c.Diagonal == 0 && c.Round == 0)
                return {static_cast<float>(c.I), 0, static_cast<float>(c.J)};
    // The room has no full cell to offer, so the stored place is kept.
    return stored;
}

// The gimmick is taken by value, since its position is replaced here and the record must stay as
// it was.
void CreateGimmick(M::GimmickMaster gimmick, const M::BlockMaster& block, const Prefabs& prefabs,
                   Engine::Transform& parent) {
    using Game::GimmickType;
    gimmick.Position = MarkerPlace(block, gimmick.Position);
    switch (static_cast<GimmickType>(gimmick.Type)) {
    // An empty gimmick draws nothing and is not an error.
    case GimmickType::None:
        return;
    case GimmickType::Lock:
        SpawnCount<BlockLock>(prefabs.blockLock, parent, gimmick.Position, gimmick.Param);
        return;
    case GimmickType::Box:
        SpawnCount<BlockBox>(prefabs.blockBox, parent, gimmick.Position, gimmick.Param);
        return;
    case GimmickType::Bomb:
        SpawnCount<BlockBomb>(prefabs.blockBomb, parent, gimmick.Position, gimmick.Param);
        return;
    case GimmickType::RotationAxis:
        SpawnCount<BlockRotationAxis>(prefabs.blockRotationAxis, parent, gimmick.Position, gimmick.Param);
        return;
    case GimmickType::SecretName:
        Spawn<BlockSecretName>(prefabs.blockSecretName, parent, gimmick.Position);
        return;
    }
    // Reached only for a number that matches no case, as every case returns. The gimmick is
    // skipped and the rest of the level is still drawn.
    Engine::Log::Error(fmt::format("Unsupported gimmick type: {}", gimmick.Type));
}

} // namespace

// The order of the children matters: Claim takes the first marker in the list, so it decides
// between two of a kind on one cell.
MarkerLists MarkerLists::Collect(const Engine::Transform& root) {
    MarkerLists lists;
    for (const Engine::Transform* child : root.Children()) {
        const Engine::GameObject& object = child->GameObject();
        if (object.IsDestroyed())
            continue;
        for (auto* m : object.GetComponents<BlockName>())
            lists.names.push_back(m);
        for (auto* m : object.GetComponents<BlockRotationAxis>())
            lists.rotationAxes.push_back(m);
        for (auto* m : object.GetComponents<BlockLock>())
            lists.locks.push_back(m);
        for (auto* m : object.GetComponents<BlockSecretName>())
            lists.secretNames.push_back(m);
        for (auto* m : object.GetComponents<BlockBomb>())
            lists.bombs.push_back(m);
        for (auto* m : object.GetComponents<BlockBox>())
            lists.boxes.push_back(m);
        for (auto* m : object.GetComponents<GridLock>())
            lists.gridLocks.push_back(m);
    }
    return lists;
}

// Each axis is judged by itself: (9, 2) gives (8, 0), (8, 8) gives (8, 8), and (3, 5) gives (0,
// 0).
Coordinate Serializer::CalculateFakeBaseCoordinate(int fakeMinI, int fakeMinJ) {
    return {fakeMinI >= FakeBorderI ? FakeBorderI : 0, fakeMinJ >= FakeBorderJ ? FakeBorderJ : 0};
}

std::optional<M::LevelMaster> Serializer::ConvertToMaster(CellList& blockCells, const MarkerLists& markers,
                                                          LockCellList& gridLockCells) {
    // Returns before either list is sorted; lock cells alone do not make a level.
    if (blockCells.empty())
        return std::nullopt;
    // All rooms must be known before the first one is written, because both offsets depend on
    // every cell.
    const std::vector<Group> groups = GroupCells(SortedCells(blockCells));
    const Coordinate offset = CalculateOffset(groups);
    const Coordinate fakeOffset = CalculateFakeOffset(groups);
    M::LevelMaster level;
    Entrances entrances;
    for (const Group& group : groups) {
        const bool decoy = IsDecoyGroup(group);
        M::BlockMaster block = SerializeGroup(group, markers, decoy ? fakeOffset : offset, entrances);
        M::Filled(decoy ? level.FakeBlocks : level.Blocks).push_back(std::move(block));
    }
    // Converted only now, after the loop above has gathered the entrances of every room.
    level.Entrances = SerializeEntranceList(entrances.outside, offset, fakeOffset);
    level.EntranceInsideLs = SerializeEntranceList(entrances.insideL, offset, fakeOffset);
    level.EntranceInsideRs = SerializeEntranceList(entrances.insideR, offset, fakeOffset);
    level.GridLocks = SerializeGridLocks(gridLockCells, markers.gridLocks, offset);
    return level;
}

Serializer::Drawing Serializer::ConvertFromMaster(const M::LevelMaster& level, const Prefabs& prefabs,
                                                  Engine::Transform& parent) {
    Drawing drawing;
    // Points into the level, which outlives the call. Real rooms come before decoys, and this
    // order decides the order of the returned cells.
    std::vector<const M::BlockMaster*> blocks;
    for (const auto* list : {&level.Blocks, &level.FakeBlocks})
        if (*list)
            for (const M::BlockMaster& block : **list)
                blocks.push_back(&block);
    for (const M::BlockMaster* block : blocks)
        if (block->Cells)
            for (const M::BlockCellMaster& record : *block->Cells) {
                BlockCell& cell = Spawn<BlockCell>(prefabs.blockCell, parent);
                cell.Deserialize(record);
                drawing.blockCells.emplace_back(cell);
            }
    // Opens a side on the first cell found at the entrance's square. An entrance on a square
    // without a cell is passed over. The setter comes in as a member pointer so that the three
    // lists share one loop.
    auto open = [&](const M::MasterList<M::EntranceMaster>& list, void (BlockCell::*set)(Direction)) {
        if (list)
            for (const M::EntranceMaster& e : *list) {
                const auto cell = std::find_if(drawing.blockCells.begin(), drawing.blockCells.end(),
                                               [&](const auto& c) { return c->Coordinate() == Coordinate{e.I, e.J}; });
                if (cell != drawing.blockCells.end())
                    ((**cell).*set)(e.Direction);
            }
    };
    // Has to follow the loop that makes the cells, since open searches drawing.blockCells.
    open(level.Entrances, &BlockCell::SetEntrance);
    open(level.EntranceInsideLs, &BlockCell::SetEntranceInsideLs);
    open(level.EntranceInsideRs, &BlockCell::SetEntranceInsideRs);
    for (const M::BlockMaster* block : blocks) {
        if (const auto& name = block->BlockName) {
            // A name is drawn exactly where the record puts it; MarkerPlace is for gimmicks alone.
            BlockName& label = Spawn<BlockName>(prefabs.blockName, parent, name->Position);
            label.Transform().SetEulerAngles({0, static_cast<float>(name->Rotation), 0});
            label.SetText(name->Name.value_or(""));
            label.SetSize(name->Width, name->Height);
        }
        if (block->Gimmicks)
            for (const M::GimmickMaster& gimmick : *block->Gimmicks)
                CreateGimmick(gimmick, *block, prefabs, parent);
    }
    // The marker is made even when the lock has no cells. Markers are not part of the returned
    // drawing; MarkerLists::Collect finds them among the parent's children.
    if (level.GridLocks)
        for (const M::GridLockMaster& lock : *level.GridLocks) {
            SpawnCount<GridLock>(prefabs.gridLock, parent, lock.Position, lock.Count);
            if (lock.Cells)
                for (const M::GridLockCellMaster& record : *lock.Cells) {
                    GridLockCell& cell = Spawn<GridLockCell>(prefabs.gridLockCell, parent);
                    cell.Deserialize(record);
                    drawing.gridLockCells.emplace_back(cell);
                }
        }
    return drawing;
}

} // namespace StageEdit
