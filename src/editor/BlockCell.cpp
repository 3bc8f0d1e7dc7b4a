/*
 * Switches a cell's pieces on and off and translates between them and the integer codes of a
 * BlockCellMaster record. Serialize asks the pieces through SideCode, GetDiagonal and GetRound,
 * and Deserialize switches them again from the codes. A missing piece reads as off and is skipped
 * when set, so a cell may be built from part of the set.
 */
#include "editor/BlockCell.h"

#include "board/BlockControlHelper.h"
#include "editor/generate/CellSides.h"

namespace StageEdit {
namespace {

using Game::BlockControlHelper;
using Game::Direction;
using Game::DirectionUtils::Directions;

bool ActiveSelf(const Engine::Ref<Engine::GameObject>& piece) { return piece && piece->ActiveSelf(); }

void Show(const Engine::Ref<Engine::GameObject>& piece, bool active) {
    if (piece)
        piece->SetActive(active);
}

// The order decides when several pieces are on: an entrance of the level is recorded as Wall, even
// with a door on the same side, and a wall wins over a door.
Game::SideType SideCode(const BlockCell& cell, Direction dir) {
    if (cell.HasEntrance(dir) || cell.HasWall(dir))
        return Game::SideType::Wall;
    if (cell.HasDoorOutside(dir))
        return Game::SideType::DoorOutside;
    if (cell.HasDoorInside(dir))
        return Game::SideType::DoorInside;
    if (cell.HasDoorPartition(dir))
        return Game::SideType::DoorPartition;
    return Game::SideType::None;
}

} // namespace

// Closes all four sides. SetWall clears the side's other pieces too, so doors set before Awake
// would be lost.
void BlockCell::Awake() {
    for (Direction dir : Directions)
        SetWall(dir, true);
}

// Coordinate and transform change together; moving only the transform would leave Serialize and
// CompareTo working with the old square.
void BlockCell::SetCoordinate(Game::Coordinate coord) {
    _coordinate = coord;
    Transform().SetPosition({static_cast<float>(coord.I()), 0, static_cast<float>(coord.J())});
}

// The direction's value is the array index, unchecked, so it must lie in 0 to 3.
bool BlockCell::On(const Side& side, Direction dir) { return ActiveSelf(side[static_cast<std::size_t>(dir)]); }

void BlockCell::Set(const Side& side, Direction dir, bool flg) { Show(side[static_cast<std::size_t>(dir)], flg); }

void BlockCell::SetSideOff(Direction dir) {
    for (const Side* side : {&_pieces.doorOutsides, &_pieces.doorInsides, &_pieces.doorPartitions,
                             &_pieces.entranceInsideLs, &_pieces.entranceInsideRs, &_pieces.walls, &_pieces.entrances})
        Set(*side, dir, false);
}

// With flg false the side ends up empty: SetWall(dir, false) takes away a door as well as a wall.
void BlockCell::SetAlone(const Side& side, Direction dir, bool flg) {
    SetSideOff(dir);
    Set(side, dir, flg);
}

void BlockCell::SetWall(Direction dir, bool flg) { SetAlone(_pieces.walls, dir, flg); }
void BlockCell::SetDoorOutside(Direction dir, bool flg) { SetAlone(_pieces.doorOutsides, dir, flg); }
void BlockCell::SetDoorInside(Direction dir, bool flg) { SetAlone(_pieces.doorInsides, dir, flg); }
void BlockCell::SetDoorPartition(Direction dir, bool flg) { SetAlone(_pieces.doorPartitions, dir, flg); }

void BlockCell::SetEntrance(Direction dir) { Set(_pieces.entrances, dir, true); }
void BlockCell::SetEntranceInsideLs(Direction dir) { Set(_pieces.entranceInsideLs, dir, true); }
void BlockCell::SetEntranceInsideRs(Direction dir) { Set(_pieces.entranceInsideRs, dir, true); }

bool BlockCell::HasDoor(Direction dir) const {
    return HasDoorOutside(dir) || HasDoorInside(dir) || HasDoorPartition(dir) || HasEntrance(dir);
}

// A side cut off by a half or rounded floor carries no piece and yet is not open, hence the two
// shape tests after the piece tests.
bool BlockCell::IsNone(Direction dir) const {
    return !HasDoor(dir) && !HasWall(dir) && BlockControlHelper::IsBlockCellFilled(dir, GetDiagonal()) &&
           BlockControlHelper::IsBlockCellFilled(dir, GetRound());
}

void BlockCell::SetShape(Game::Diagonal diagonal, Game::Round round) {
    // Each pass also hides what does not match, so an earlier shape goes: diagonal 2 leaves
    // diagonals[2] on and 1, 3 and 4 off.
    for (int k = 1; k <= 4; ++k) {
        Show(_pieces.diagonals[static_cast<std::size_t>(k)], k == static_cast<int>(diagonal));
        Show(_pieces.rounds[static_cast<std::size_t>(k)], k == static_cast<int>(round));
    }
    Show(_pieces.floor, diagonal == Game::Diagonal::None && round == Game::Round::None);
}

void BlockCell::SetFloor(Game::Diagonal diagonal, Game::Round round) {
    SetShape(diagonal, round);
    // SetWall runs for the cut sides too, since its clearing is what removes their old doors and
    // entrances.
    for (Direction dir : Directions)
        SetWall(dir, BlockControlHelper::IsBlockCellFilled(dir, diagonal) &&
                         BlockControlHelper::IsBlockCellFilled(dir, round));
}

// With several halves on, the lowest value wins; SetShape leaves at most one on.
Game::Diagonal BlockCell::GetDiagonal() const {
    for (int k = 1; k <= 4; ++k)
        if (ActiveSelf(_pieces.diagonals[static_cast<std::size_t>(k)]))
            return static_cast<Game::Diagonal>(k);
    return Game::Diagonal::None;
}

Game::Round BlockCell::GetRound() const {
    for (int k = 1; k <= 4; ++k)
        if (ActiveSelf(_pieces.rounds[static_cast<std::size_t>(k)]))
            return static_cast<Game::Round>(k);
    return Game::Round::None;
}

Game::Master::BlockCellMaster BlockCell::Serialize(Game::Coordinate offset) const {
    // The record's square is relative to the offset: a cell at (5, 3) with offset (2, 1) is stored
    // as (3, 2).
    Game::Master::BlockCellMaster record{.I = _coordinate.I() - offset.I(), .J = _coordinate.J() - offset.J()};
    for (Direction dir : Directions)
        CellSides::Side(record, dir) = static_cast<int>(SideCode(*this, dir));
    record.Diagonal = static_cast<int>(GetDiagonal());
    record.Round = static_cast<int>(GetRound());
    return record;
}

void BlockCell::Deserialize(const Game::Master::BlockCellMaster& record) {
    SetCoordinate({record.I, record.J});
    // Side hands out a writable reference, as Serialize uses it, so the const record is read
    // through a copy.
    Game::Master::BlockCellMaster copy = record;
    for (Direction dir : Directions) {
        const auto code = static_cast<Game::SideType>(CellSides::Side(copy, dir));
        // Each of the six pieces is set on or off, so the record replaces the walls from Awake; a
        // code that matches none of them leaves all six off.
        Set(_pieces.doorOutsides, dir, code == Game::SideType::DoorOutside);
        Set(_pieces.doorInsides, dir, code == Game::SideType::DoorInside);
        Set(_pieces.doorPartitions, dir, code == Game::SideType::DoorPartition);
        Set(_pieces.entranceInsideLs, dir, code == Game::SideType::EntranceInsideL);
        Set(_pieces.entranceInsideRs, dir, code == Game::SideType::EntranceInsideR);
        Set(_pieces.walls, dir, code == Game::SideType::Wall);
    }
    // SetShape and not SetFloor, which would derive the walls anew and wipe the sides just
    // restored.
    SetShape(static_cast<Game::Diagonal>(record.Diagonal), static_cast<Game::Round>(record.Round));
}

// Orders by I, then by J: (2, 9) comes before (3, 0), giving a negative result.
int BlockCell::CompareTo(const BlockCell& other) const {
    if (_coordinate.I() != other._coordinate.I())
        return _coordinate.I() - other._coordinate.I();
    return _coordinate.J() - other._coordinate.J();
}

} // namespace StageEdit
