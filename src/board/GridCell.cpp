/*
 * Drives one board square by switching its template pieces on and off and colouring them. Awake
 * gathers the pieces and has to run before anything else here; Setup then picks the shape and
 * SetDoor the entrances. No shape or door state is stored separately: the getters read it back
 * from which pieces are active, so toggling a piece changes what they answer. Colour calls go
 * through the floor and shown shapes, or through the list of shown door markers.
 */
#include "board/GridCell.h"

#include "board/BlockCell.h"
#include "board/PrefabMap.h"
#include "board/templates/UnlockEffect.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {
namespace {

// Guards the casts that index the four-element door array.
bool ValidDirection(Direction dir) { return static_cast<int>(dir) >= 0 && static_cast<int>(dir) < 4; }

} // namespace

void GridCell::Awake() {
    // Yields an empty ref when the child is missing, so it can probe for optional pieces; find
    // below throws instead.
    auto part = [this](const std::string& name) {
        Engine::Transform* child = Transform().Find(name);
        return child ? Engine::Ref<GridCellPart>(child->GameObject().GetComponent<GridCellPart>())
                     : Engine::Ref<GridCellPart>();
    };
    auto find = [&](const std::string& name) {
        Engine::Ref<GridCellPart> found = part(name);
        if (!found)
            throw std::logic_error("grid cell template has no piece " + name);
        return found;
    };
    _floor = find("Floor");
    if (Engine::Transform* lockFloor = Transform().Find("LockFloor"))
        _lockFloor = lockFloor->GameObject();
    // A house's cells have no door markers and no shapes at all; a stage's have every one.
    if (part(DoorPieceName(Direction::Up)))
        for (Direction dir : DirectionUtils::Directions)
            _doors[static_cast<std::size_t>(dir)] = find(DoorPieceName(dir));
    // One piece decides for all eight: if the first diagonal exists, the other diagonals and the
    // rounds are required too.
    _hasShapes = part(BlockCell::DiagonalPieceName(BlockCell::Diagonals[0])).Get() != nullptr;
    if (_hasShapes)
        for (std::size_t c = 0; c < 4; ++c) {
            _diagonals[c] = find(BlockCell::DiagonalPieceName(BlockCell::Diagonals[c]));
            _rounds[c] = find(BlockCell::RoundPieceName(BlockCell::Rounds[c]));
        }
}

bool GridCell::Shown(const Engine::Ref<GridCellPart>& part) { return part && part->IsActive(); }

// Swaps the two looks, so exactly one shows when the template has a LockFloor. The in-game lock
// calls change only the flag.
void GridCell::SetLockForHome(bool bLock) {
    _isLock = bLock;
    if (_lockFloor)
        _lockFloor->SetActive(bLock);
    _floor->GameObject().SetActive(!bLock);
}

Engine::Task<> GridCell::PlayUnlockAsyncForHome(Engine::CancellationToken ct) {
    // The cell is open before the wait starts, so cancelling the delay does not lock it again.
    SetLockForHome(false);
    PrefabMap::CreateIfRegistered(PrefabMap::Current().UnlockEffectGamePrefab, nullptr, Transform().Position());
    co_await Engine::Delay(UnlockEffect::Duration, std::move(ct));
}

// All checks come before the first change, so a rejected shape leaves the cell as it was.
void GridCell::Setup(Game::Coordinate coordinate, Diagonal diagonal, Round round) {
    const int d = static_cast<int>(diagonal);
    const int r = static_cast<int>(round);
    if (d < 0 || d > 4)
        throw std::out_of_range("diagonal " + std::to_string(d) + " is not a shape");
    if (r < 0 || r > 4)
        throw std::out_of_range("round " + std::to_string(r) + " is not a shape");
    if (!_hasShapes && (d != 0 || r != 0))
        throw std::logic_error("a house cell has no half-cell or rounded shape");
    _coordinate = coordinate;
    if (_hasShapes)
        for (int c = 0; c < 4; ++c) {
            // Shape values 1 to 4 map to indices 0 to 3: value 2 shows index 1 alone, and 0 (None)
            // matches no index, hiding all four.
            _diagonals[static_cast<std::size_t>(c)]->SetActive(c == d - 1);
            _rounds[static_cast<std::size_t>(c)]->SetActive(c == r - 1);
        }
    _floor->SetActive(d == 0 && r == 0);
}

std::string GridCell::DoorPieceName(Direction dir) { return "Door_" + std::string(DirectionUtils::Name(dir)); }

void GridCell::SetDoor(Direction dir, bool bActive) {
    if (!ValidDirection(dir))
        throw std::out_of_range("dir " + std::to_string(static_cast<int>(dir)) + " is not a side");
    if (!_doors[static_cast<std::size_t>(dir)])
        throw std::logic_error("a house cell has no door markers");
    _doors[static_cast<std::size_t>(dir)]->SetActive(bActive);
    // Rebuilt from scratch so that repeated calls for one side add no duplicates. The loop
    // dereferences all four markers, which works because Awake finds either all of them or none.
    _activeParts.clear();
    for (const auto& door : _doors)
        if (door->IsActive())
            _activeParts.push_back(door.Get());
}

// Answers false for an invalid side or a cell without markers, where SetDoor throws.
bool GridCell::HasDoor(Direction dir) const {
    return ValidDirection(dir) && Shown(_doors[static_cast<std::size_t>(dir)]);
}

Diagonal GridCell::GetDiagonal() const {
    const auto shown = [this](std::size_t c) { return Shown(_diagonals[c]); };
    // Indices two apart are opposite halves that together fill the square, so such a pair counts
    // as a full cell. This must be tested before the loop, which would report the first half of
    // the pair.
    if ((shown(0) && shown(2)) || (shown(1) && shown(3)))
        return Diagonal::None;
    for (std::size_t c = 0; c < 4; ++c)
        if (shown(c))
            return BlockCell::Diagonals[c];
    return Diagonal::None;
}

Round GridCell::GetRound() const {
    for (std::size_t c = 0; c < 4; ++c)
        if (Shown(_rounds[c]))
            return BlockCell::Rounds[c];
    return Round::None;
}

void GridCell::SeparateToDiagonal(Diagonal side) {
    if (side == Diagonal::None) {
        Engine::Log::Warning("SeparateToDiagonal was called with BlockCell.Diagonal.None.Operation skipped.");
        return;
    }
    if (!_hasShapes)
        throw std::logic_error("a house cell has no half-cell shapes");
    const int kept = static_cast<int>(side) - 1;
    // Shows the named half and its opposite by parity: value 3 gives kept 2, so indices 0 and 2
    // show while 1 and 3 hide. Naming either half of a pair has the same result, and GetDiagonal
    // then answers None.
    for (int c = 0; c < 4; ++c)
        _diagonals[static_cast<std::size_t>(c)]->SetActive(c % 2 == kept % 2);
    _floor->SetActive(false);
}

template <typename Action>
void GridCell::ForShownBody(Action action) {
    // The floor gets the action even while hidden; shapes get it only while shown, and door
    // markers are left out.
    action(*_floor);
    for (const auto& part : _diagonals)
        if (Shown(part))
            action(*part);
    for (const auto& part : _rounds)
        if (Shown(part))
            action(*part);
}

void GridCell::SetActiveColor(bool flg) {
    const auto type = flg ? GridCellPart::Type::Active : GridCellPart::Type::Default;
    ForShownBody([type](GridCellPart& p) { p.ChangeFloorColor(type); });
}

void GridCell::SetActivePartColor(bool flg) {
    const auto type = flg ? GridCellPart::Type::Active : GridCellPart::Type::Default;
    for (GridCellPart* part : _activeParts)
        part->ChangeFloorColor(type);
}

// SideType::None means the floor here. An invalid side or a missing marker is ignored rather than
// thrown.
void GridCell::SetError(SideType sideType, Direction dir) {
    if (sideType == SideType::None)
        _floor->ChangeFloorColor(GridCellPart::Type::Error);
    else if (ValidDirection(dir) && _doors[static_cast<std::size_t>(dir)])
        _doors[static_cast<std::size_t>(dir)]->ChangeFloorColor(GridCellPart::Type::Error);
}

// Covers door markers too, unlike ChangeDefaultColor. Default resolves to a piece's override
// colour when it has one.
void GridCell::ResetError() {
    ForShownBody([](GridCellPart& p) { p.ChangeFloorColor(GridCellPart::Type::Default); });
    for (GridCellPart* part : _activeParts)
        part->ChangeFloorColor(GridCellPart::Type::Default);
}

// Only stores the colour; it appears at the next ChangeFloorColor with Default. On a split cell
// diagonal picks one half: value 3 reaches index 2, while index 0 keeps its own colour.
void GridCell::SetGridColorOverride(glm::vec4 color, Diagonal diagonal) {
    _floor->SetGridColorOverride(color);
    if (diagonal != Diagonal::None)
        if (const Engine::Ref<GridCellPart>& part = _diagonals[static_cast<std::size_t>(diagonal) - 1]; Shown(part))
            part->SetGridColorOverride(color);
    for (const auto& part : _rounds)
        if (Shown(part))
            part->SetGridColorOverride(color);
}

// Like setting it, clearing repaints nothing until ChangeDefaultColor or another colour call
// follows.
void GridCell::ClearGridColorOverride() {
    ForShownBody([](GridCellPart& p) { p.ClearGridColorOverride(); });
}

void GridCell::ChangeDefaultColor() {
    ForShownBody([](GridCellPart& p) { p.ChangeFloorColor(GridCellPart::Type::Default); });
}

} // namespace Game
