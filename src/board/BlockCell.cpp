/*
 * Keeps a cell's shape in the on/off switches of its child pieces. Awake looks those pieces up by
 * name and fills the tables that the other methods index, so it has to run before Setup, SetSide
 * or a side query. Setup and SetSide flip the switches and end in ResetActiveParts, which rebuilds
 * the active list and decides on the floor. Queries read the switches back, turning directions or
 * shapes by the cell's yaw, while the colour methods walk the active list.
 */
#include "board/BlockCell.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace Game {
namespace {

// Gives the row of _sides for a kind. None has no row and gets -1, as does a value outside the
// enumeration.
int KindIndex(SideType kind) {
    for (std::size_t k = 0; k < BlockCell::SideKinds.size(); ++k)
        if (BlockCell::SideKinds[k] == kind)
            return static_cast<int>(k);
    return -1;
}

std::string_view KindName(SideType kind) {
    switch (kind) {
    case SideType::Wall:
        return "Wall";
    case SideType::DoorOutside:
        return "DoorOutside";
    case SideType::DoorInside:
        return "DoorInside";
    case SideType::DoorPartition:
        return "DoorPartition";
    case SideType::EntranceInsideL:
        return "EntranceInsideL";
    case SideType::EntranceInsideR:
        return "EntranceInsideR";
    case SideType::None:
        return "None";
    }
    return "?";
}

std::string_view CornerName(int index) {
    constexpr std::array<std::string_view, 4> names = {"UR", "RD", "DL", "LU"};
    // CornerIndex gives -1 for None, which becomes a huge size_t here, so at() throws: a piece
    // name exists only for a real corner.
    return names.at(static_cast<std::size_t>(index));
}

// None passes because it stands for an open side. Anything else without a row in _sides is stopped
// here, before Piece could index with -1.
void CheckSide(SideType type) {
    if (type != SideType::None && KindIndex(type) < 0)
        throw std::out_of_range("sideType " + std::to_string(static_cast<int>(type)) + " is not a side kind");
}

template <typename Shape>
int CornerIndex(Shape shape, const char* what) {
    const int value = static_cast<int>(shape);
    // 0 is None and 1 to 4 are the corners. Value 3 becomes index 2, which CornerName calls DL.
    if (value < 0 || value > 4)
        throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is not a shape");
    return value - 1; // -1 for None
}

bool ValidDirection(Direction dir) { return static_cast<int>(dir) >= 0 && static_cast<int>(dir) < 4; }

template <typename Shape>
Shape Turned(Shape local, int quarterTurns, const std::array<Shape, 4>& cycle) {
    if (local == Shape::None)
        return local;
    const int i = static_cast<int>(local) - 1;
    // The remainder of a negative turn count can be as low as -3, and adding 4 keeps the index
    // from going below zero. RD (i = 1) turned by -3 gives (1 - 3 + 4) % 4 = 2, which is DL;
    // turned by 3 it gives 8 % 4 = 0, which is UR.
    return cycle[static_cast<std::size_t>((i + quarterTurns % 4 + 4) % 4)];
}

} // namespace

int QuarterTurnsOf(float yawDegrees) {
    return (static_cast<int>(std::trunc(Engine::NormalizeDegrees(yawDegrees))) / 90) % 4;
}

std::string BlockCell::PieceName(SideType kind, Direction side) {
    return std::string(KindName(kind)) + "_" + std::string(DirectionUtils::Name(side));
}

std::string BlockCell::DiagonalPieceName(Diagonal diagonal) {
    return "Diagonal_" + std::string(CornerName(CornerIndex(diagonal, "diagonal")));
}

std::string BlockCell::RoundPieceName(Round round) {
    return "Round_" + std::string(CornerName(CornerIndex(round, "round")));
}

void BlockCell::Awake() {
    auto find = [this](const std::string& name) {
        Engine::Transform* child = Transform().Find(name);
        // A misnamed or absent child stops the cell at wake-up, with the name in the message,
        // instead of failing at a later query.
        if (!child)
            throw std::logic_error("block cell template has no piece " + name);
        return Engine::Ref<BlockCellPart>(child->GameObject().GetComponent<BlockCellPart>());
    };
    // The row is the place in SideKinds and the column the numeric Direction, the same pair that
    // Piece computes. Reordering SideKinds is harmless to this lookup but changes the order of the
    // active list.
    for (std::size_t k = 0; k < SideKinds.size(); ++k)
        for (Direction dir : DirectionUtils::Directions)
            _sides[k][static_cast<std::size_t>(dir)] = find(PieceName(SideKinds[k], dir));
    for (std::size_t c = 0; c < 4; ++c) {
        _diagonals[c] = find(DiagonalPieceName(Diagonals[c]));
        _rounds[c] = find(RoundPieceName(Rounds[c]));
    }
    _floor = find("Floor");
}

// Checks nothing: kind must be one of SideKinds and ownSide one of the four directions, or the
// index runs out of the table. Callers validate first or pass fixed values.
BlockCellPart& BlockCell::Piece(SideType kind, Direction ownSide) const {
    return *_sides[static_cast<std::size_t>(KindIndex(kind))][static_cast<std::size_t>(ownSide)];
}

void BlockCell::Setup(SideType up, SideType right, SideType down, SideType left, Diagonal diagonal, Round round) {
    // All arguments are checked before the first switch is flipped, so a throw leaves the cell's
    // shape as it was.
    for (SideType side : {up, right, down, left})
        CheckSide(side);
    const int d = CornerIndex(diagonal, "diagonal");
    const int r = CornerIndex(round, "round");
    // For None the index is -1, which equals no c, so all four pieces go off.
    for (int c = 0; c < 4; ++c) {
        _diagonals[static_cast<std::size_t>(c)]->SetActive(c == d);
        _rounds[static_cast<std::size_t>(c)]->SetActive(c == r);
    }
    // The order here has to follow the numeric values of Direction, since dir indexes the array
    // below. Each side ends with one kind on, or with none if it is open.
    const std::array<SideType, 4> sides = {up, right, down, left};
    for (Direction dir : DirectionUtils::Directions)
        for (SideType kind : SideKinds)
            Piece(kind, dir).SetActive(sides[static_cast<std::size_t>(dir)] == kind);
    ResetActiveParts();
}

void BlockCell::SetSide(Direction dir, SideType sideType) {
    CheckSide(sideType);
    if (!ValidDirection(dir))
        throw std::out_of_range("dir " + std::to_string(static_cast<int>(dir)) + " is not a side");
    // Passing None matches no kind and so opens the side. The other three sides and the corner
    // shapes stay as they are.
    for (SideType kind : SideKinds)
        Piece(kind, dir).SetActive(sideType == kind);
    ResetActiveParts();
}

// Rebuilds the list from the switches: sides first, by kind and then direction, then diagonals,
// then rounds. The floor is left out of the list, so code that wants it must name it, as
// ForFloorAndActive does.
void BlockCell::ResetActiveParts() {
    _activeParts.clear();
    bool anyInside = false;
    for (SideType kind : SideKinds)
        for (Direction dir : DirectionUtils::Directions)
            if (BlockCellPart& piece = Piece(kind, dir); piece.IsActive()) {
                _activeParts.push_back(&piece);
                anyInside = anyInside || kind == SideType::DoorInside;
            }
    for (const auto& piece : _diagonals)
        if (piece->IsActive())
            _activeParts.push_back(piece.Get());
    for (const auto& piece : _rounds)
        if (piece->IsActive())
            _activeParts.push_back(piece.Get());
    // The floor shows only under a full square without an inside door. A cell with four walls
    // keeps it; a single DoorInside or any corner shape hides it.
    _floor->SetActive(!anyInside && LocalDiagonal() == Diagonal::None && LocalRound() == Round::None);
}

glm::vec3 BlockCell::Position() const { return Transform().Position(); }

glm::vec3 BlockCell::LocalPosition() const { return Transform().LocalPosition(); }

int BlockCell::RotationCount() const { return QuarterTurnsOf(Transform().EulerAngles().y); }

bool BlockCell::Has(SideType kind, Direction dir) const {
    if (!ValidDirection(dir))
        return false;
    // Turns the world direction back into the cell's own. After one quarter turn to the right,
    // world Right is the cell's own Up.
    return Piece(kind, DirectionUtils::GetRightRotatedDirection(dir, -RotationCount())).IsActive();
}

SideType BlockCell::LocalSideType(Direction ownSide) const {
    for (SideType kind : SideKinds)
        if (Piece(kind, ownSide).IsActive())
            return kind;
    return SideType::None;
}

Diagonal BlockCell::LocalDiagonal() const {
    for (std::size_t c = 0; c < 4; ++c)
        if (_diagonals[c]->IsActive())
            return Diagonals[c];
    return Diagonal::None;
}

Round BlockCell::LocalRound() const {
    for (std::size_t c = 0; c < 4; ++c)
        if (_rounds[c]->IsActive())
            return Rounds[c];
    return Round::None;
}

// Shapes go from own to world, so the turns are added here where Has subtracts them. UR after one
// quarter turn is (0 + 1 + 4) % 4 = 1, which is RD.
Diagonal BlockCell::GetDiagonal() const { return Turned(LocalDiagonal(), RotationCount(), Diagonals); }

Round BlockCell::GetRound() const { return Turned(LocalRound(), RotationCount(), Rounds); }

// The two kinds of bad input differ: an unknown kind throws, while an invalid direction gives
// nullptr.
BlockCellPart* BlockCell::GetBlockCellPart(SideType sideType, Direction dir) const {
    if (sideType == SideType::None)
        return nullptr;
    CheckSide(sideType);
    if (!ValidDirection(dir))
        return nullptr;
    return &Piece(sideType, DirectionUtils::GetRightRotatedDirection(dir, -RotationCount()));
}

void BlockCell::SetError(SideType sideType, Direction dir) {
    // A hidden piece is left alone, so an error that names a kind this side doesn't show changes
    // no colour.
    if (BlockCellPart* piece = GetBlockCellPart(sideType, dir); piece && piece->IsActive())
        piece->ChangeFloorColor(BlockCellPart::Type::Error);
}

// The floor is visited even while hidden, so it already has the right state if a later SetSide
// shows it.
template <typename Action>
void BlockCell::ForFloorAndActive(Action action) {
    action(*_floor);
    for (BlockCellPart* piece : _activeParts)
        action(*piece);
}

void BlockCell::SetDefault() {
    ForFloorAndActive([](BlockCellPart& p) { p.ChangeFloorColor(BlockCellPart::Type::Default); });
}

// Skips the floor because SetError never colours it. SetDefault is the one that repaints the floor
// as well.
void BlockCell::ResetError() {
    for (BlockCellPart* piece : _activeParts)
        piece->ChangeFloorColor(BlockCellPart::Type::Default);
}

void BlockCell::ResetHighlight() {
    for (BlockCellPart* piece : _activeParts)
        piece->ChangeEdgeColor(BlockCellPart::Type::Default);
}

void BlockCell::ChangeDefaultColor() {
    ForFloorAndActive([](BlockCellPart& p) { p.ChangeEdgeColor(BlockCellPart::Type::Default); });
}

// Reaches only the floor and the pieces shown now, and repaints nothing: the colour appears at the
// next ChangeFloorColor, for instance through SetDefault. A piece switched on afterwards has not
// received it, so set the shape first. The lock and edge methods below work the same way.
void BlockCell::SetBlockColorOverride(glm::vec4 color) {
    ForFloorAndActive([color](BlockCellPart& p) { p.SetBlockColorOverride(color); });
}

void BlockCell::SetBlockColorOverrideLock() {
    ForFloorAndActive([](BlockCellPart& p) { p.SetBlockColorOverrideLock(); });
}

void BlockCell::ClearBlockColorOverrideLock() {
    ForFloorAndActive([](BlockCellPart& p) { p.ClearBlockColorOverrideLock(); });
}

void BlockCell::SetEdgeColorOverride(glm::vec4 color) {
    ForFloorAndActive([color](BlockCellPart& p) { p.SetEdgeOverride(color); });
}

void BlockCell::ClearEdgeColorOverride() {
    ForFloorAndActive([](BlockCellPart& p) { p.ClearEdgeColorOverrideLock(); });
}

} // namespace Game
