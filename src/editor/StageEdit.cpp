/*
 * Lets the user draw a level with mouse and keyboard: each frame Update turns the held keys into
 * one command and applies it to the square under the pointer. Block cells and lock cells are kept
 * in two lists, while markers are found by searching the children of this object. Adding or
 * removing a cell also updates the facing sides of its neighbours, which the serializer later
 * reads to tell rooms apart. Drawing with the button held works in strokes: the last cell of the
 * stroke is remembered and joined to the next one, and whatever interrupts the stroke must forget
 * that cell.
 */
#include "editor/StageEdit.h"

#include "board/BlockControlHelper.h"
#include "editor/PointerDrag.h"
#include "editor/Spawn.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/devui/DevUi.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Layers.h"

#include <cmath>

namespace StageEdit {
namespace {

using Engine::Key;
using Engine::Input::GetKey;
using Game::Coordinate;
using Game::Direction;
using Game::DirectionUtils::Directions;
using Game::DirectionUtils::GetOppositeDirection;

// The first match wins, so W held together with D means up.
std::optional<Direction> HeldDirection() {
    if (GetKey(Key::W) || GetKey(Key::Up))
        return Direction::Up;
    if (GetKey(Key::D) || GetKey(Key::Right))
        return Direction::Right;
    if (GetKey(Key::S) || GetKey(Key::Down))
        return Direction::Down;
    if (GetKey(Key::A) || GetKey(Key::Left))
        return Direction::Left;
    return std::nullopt;
}

// Relies on the ten digit keys having consecutive values in Key.
bool AnyDigitHeld() {
    for (int k = 0; k <= 9; ++k)
        if (GetKey(static_cast<Key>(static_cast<int>(Key::Digit0) + k)))
            return true;
    return false;
}

// The halves of Alpha1 to Alpha6 and the round corners of Alpha7 to Alpha0.
struct ShapeKeys {
    // Empty, one half, or two halves that share the square.
    std::vector<Game::Diagonal> diagonals;
    Game::Round round = Game::Round::None;
};

ShapeKeys HeldShape() {
    using D = Game::Diagonal;
    const std::pair<Key, std::vector<D>> halves[] = {
        {Key::Digit1, {D::UR}}, {Key::Digit2, {D::RD}},        {Key::Digit3, {D::DL}},
        {Key::Digit4, {D::LU}}, {Key::Digit5, {D::LU, D::RD}}, {Key::Digit6, {D::UR, D::DL}},
    };
    const std::pair<Key, Game::Round> rounds[] = {{Key::Digit7, Game::Round::UR},
                                                  {Key::Digit8, Game::Round::RD},
                                                  {Key::Digit9, Game::Round::DL},
                                                  {Key::Digit0, Game::Round::LU}};
    ShapeKeys shape;
    // The lowest of the held keys wins: 1 together with 5 gives the single half of key 1. A half
    // and a round corner can both be set; Shape settles that case.
    for (const auto& [key, diagonals] : halves)
        if (GetKey(key)) {
            shape.diagonals = diagonals;
            break;
        }
    for (const auto& [key, round] : rounds)
        if (GetKey(key)) {
            shape.round = round;
            break;
        }
    return shape;
}

// A neighbour loses its wall toward a removed cell only where its shape leaves that side out.
bool KeepsSide(const BlockCell& cell, Direction side) {
    // Both shapes have to fill the side; a diagonal or a rounding that leaves it out is enough to
    // say no.
    return Game::BlockControlHelper::IsBlockCellFilled(side, cell.GetDiagonal()) &&
           Game::BlockControlHelper::IsBlockCellFilled(side, cell.GetRound());
}

} // namespace

// The order of the tests is the priority of the commands. A direction with Shift or Tab has to be
// tested before the plain direction, or it would be taken for a door. The direction is returned
// with every command, and may be empty.
std::pair<StageEdit::Command, std::optional<Direction>> StageEdit::GetCommand() {
    const std::optional<Direction> dir = HeldDirection();
    const auto command = [&] {
        if (GetKey(Key::Shift) && dir)
            return Command::Entrance;
        if (GetKey(Key::Tab) && dir)
            return Command::EntranceInside;
        if (GetKey(Key::Space))
            return Command::Remove;
        // Control is not looked at here: Control with a direction is still a door, and Door itself
        // reads the key to make a partition.
        if (dir)
            return Command::Door;
        if (AnyDigitHeld())
            return Command::Diagonal;
        // Shift with one of these letters also ends up here, because the entrance test above needs
        // a direction too. That leaves Shift free for counting a marker up.
        const std::pair<Key, Command> letters[] = {
            {Key::R, Command::RotationAxis},   {Key::T, Command::Lock},     {Key::Y, Command::Box},
            {Key::F, Command::SecretName},     {Key::G, Command::Bomb},     {Key::Z, Command::PutLockArea},
            {Key::X, Command::RemoveLockArea}, {Key::C, Command::GridLock},
        };
        for (const auto& [key, chosen] : letters)
            if (GetKey(key))
                return chosen;
        // With no command key held, the mouse simply draws cells.
        return Command::Put;
    }();
    return {command, dir};
}

// Picks the nearest of the allowed points. Corner means whole numbers on both axes, which is where
// the cells have their centres. For (2.3, 0, 4.1) with everything allowed, (2.5, 0, 4) wins at a
// distance of about 0.22; with corner and center only, it is (2, 0, 4) at about 0.32.
glm::vec3 StageEdit::ConvertToSnappedPosition(glm::vec3 w, bool allowCorner, bool allowCenter, bool allowHalfX,
                                              bool allowHalfZ) {
    const float roundX = static_cast<float>(Engine::RoundToInt(w.x));
    const float roundZ = static_cast<float>(Engine::RoundToInt(w.z));
    const float midX = std::floor(w.x) + 0.5f;
    const float midZ = std::floor(w.z) + 0.5f;
    const std::pair<bool, glm::vec3> candidates[] = {{allowCorner, {roundX, 0, roundZ}},
                                                     {allowCenter, {midX, 0, midZ}},
                                                     {allowHalfX, {midX, 0, roundZ}},
                                                     {allowHalfZ, {roundX, 0, midZ}}};
    std::optional<glm::vec3> best;
    // The strict comparison keeps the earlier candidate on a tie. The height of w adds the same
    // amount to every distance and so does not change the choice.
    for (const auto& [allowed, point] : candidates)
        if (allowed && (!best || glm::distance(point, w) < glm::distance(*best, w)))
            best = point;
    if (!best) {
        Engine::Log::Warning("No snap type is enabled. Returning original position.");
        return w;
    }
    return *best;
}

// Used for the rotation axis, which sits on the centre of a square or on the point where four
// squares meet.
glm::vec3 StageEdit::ConvertToSnappedPositionCornerCenter(glm::vec3 w) {
    return ConvertToSnappedPosition(w, true, true, false, false);
}

// Also allows the middle of an edge between two squares.
glm::vec3 StageEdit::ConvertToSnappedPositionHalf(glm::vec3 w) {
    return ConvertToSnappedPosition(w, true, true, true, true);
}

// A square reaches half a unit to each side of its whole-number centre: (2.3, 0, 3.8) is on the
// square (2, 4).
Coordinate StageEdit::ConvertToCoordinate(glm::vec3 w) { return {Engine::RoundToInt(w.x), Engine::RoundToInt(w.z)}; }

// Ends the stroke, so that drawing after the next enable does not join to a cell from before.
void StageEdit::OnDisable() {
    _lastBlockCell = nullptr;
    _lastGridBlockCell = nullptr;
}

void StageEdit::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Typing into a panel must not act as commands, so the keys are not even read then.
    if (!camera || Engine::DevUi::CapturesKeyboard())
        return;
    const auto [command, dir] = GetCommand();
    const glm::vec2 mouse = Engine::Input::MousePosition();
    // What lands on a panel is the panel's; a drag that runs onto one ends there.
    if (Engine::DevUi::CapturesPointer()) {
        _lastBlockCell = nullptr;
        _lastGridBlockCell = nullptr;
        return;
    }
    // The distance from the camera to the world origin serves as the depth, so a camera that looks
    // straight at the origin maps the middle of the screen to it.
    const float distance = glm::length(camera->Transform().Position());
    const glm::vec3 w = camera->ScreenToWorldPoint({mouse.x, mouse.y, distance});
    const Coordinate square = ConvertToCoordinate(w);
    // Null unless the button is down and the ray meets exactly one block, so the commands below
    // have to cope with no cell.
    BlockCell* clicked = ClickedCell(mouse);
    const bool press = Engine::Input::GetMouseButtonDown(0);
    switch (command) {
    case Command::Put:
        // Called on every frame, even with the button up, because Put watches the press and the
        // release itself to begin and end a stroke.
        Put(square, clicked);
        break;
    case Command::Remove:
        // These commands act on the press alone. Repeating them on each frame of a hold would undo
        // toggles such as doors at once.
        if (press)
            Remove(square);
        break;
    case Command::Door:
        if (press && dir)
            Door(square, *dir, clicked);
        break;
    case Command::Entrance:
        if (press && dir)
            Entrance(square, *dir, clicked);
        break;
    case Command::EntranceInside:
        break;
    case Command::Diagonal:
        // Acts on every frame of the hold, so a drag can shape several squares.
        if (Engine::Input::GetMouseButton(0) && PointerDrag::PointerOnScreen())
            Shape(square);
        break;
    case Command::RotationAxis:
        if (press)
            Marker(command, ConvertToSnappedPositionCornerCenter(w), clicked);
        break;
    case Command::Lock:
    case Command::SecretName:
    case Command::Bomb:
    case Command::Box:
    case Command::GridLock:
        if (press)
            Marker(command, ConvertToSnappedPositionHalf(w), clicked);
        break;
    case Command::PutLockArea:
        // Like Put, this tracks the button by itself.
        PutLockArea(square, clicked);
        break;
    case Command::RemoveLockArea:
        if (press)
            if (GridLockCell* cell = LockCellAt(square))
                RemoveLockCell(*cell);
        break;
    }
}

// Needs a main camera, which Update has checked before calling.
BlockCell* StageEdit::ClickedCell(glm::vec2 mouse) {
    if (!Engine::Input::GetMouseButton(0))
        return nullptr;
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(mouse);
    const int hits = Engine::Physics::RaycastNonAlloc(ray, _results, PickDistance, Engine::Layers::MaskOf({"Block"}));
    // No hit and several hits are treated alike, since neither names one cell.
    if (hits != 1 || !_results[0].collider)
        return nullptr;
    // The collider may sit on a child of the cell's object, so the search goes upwards.
    return _results[0].collider->GameObject().GetComponentInParent<BlockCell>();
}

// Gives two cells where a square is split into halves. The result is a separate list, so callers
// can remove cells while walking it. Entries whose Ref is empty are skipped.
std::vector<BlockCell*> StageEdit::CellsAt(Coordinate square) const {
    std::vector<BlockCell*> cells;
    for (const auto& cell : _blockCells)
        if (cell && cell->Coordinate() == square)
            cells.push_back(cell.Get());
    return cells;
}

// The first match is enough, as PutLockArea makes a lock cell only where there is none.
GridLockCell* StageEdit::LockCellAt(Coordinate square) const {
    for (const auto& cell : _gridLockCells)
        if (cell && cell->Coordinate() == square)
            return cell.Get();
    return nullptr;
}

BlockCell& StageEdit::CreateCell(Coordinate square) {
    BlockCell& cell = Spawn<BlockCell>(_prefabs.blockCell, Transform());
    cell.SetCoordinate(square);
    _blockCells.emplace_back(cell);
    return cell;
}

void StageEdit::RemoveCell(BlockCell& cell) {
    // Read before the object is destroyed, because the neighbours are looked up from it
    // afterwards.
    const Coordinate square = cell.Coordinate();
    std::erase_if(_blockCells, [&](const auto& c) { return c.Get() == &cell; });
    // Taken off the parent first, so that searches through the children no longer meet the removed
    // object.
    cell.Transform().SetParent(nullptr);
    Engine::Destroy(cell.GameObject());
    // Closes the rooms next to the gap: each neighbour gets a wall on the side that faced the
    // removed cell.
    for (Direction d : Directions)
        for (BlockCell* neighbour : CellsAt(square.GetNeighbor(d))) {
            const Direction facing = GetOppositeDirection(d);
            if (KeepsSide(*neighbour, facing))
                neighbour->SetWall(facing, true);
        }
}

void StageEdit::RemoveLockCell(GridLockCell& cell) {
    const Coordinate square = cell.Coordinate();
    std::erase_if(_gridLockCells, [&](const auto& c) { return c.Get() == &cell; });
    cell.Transform().SetParent(nullptr);
    Engine::Destroy(cell.GameObject());
    // Clears the flags that pointed at the removed square, so that a lock cell put there later is
    // not connected until it is drawn over again.
    for (Direction d : Directions)
        for (const auto& other : _gridLockCells)
            if (other && other->Coordinate() == square.GetNeighbor(d))
                other->SetConnect(GetOppositeDirection(d), false);
}

void StageEdit::Put(Coordinate square, BlockCell* clicked) {
    // The frames of the press and the release only reset the stroke. Without this, a new stroke
    // beginning next to the end of the last one would open a wall between them.
    if (Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonUp(0)) {
        _lastBlockCell = nullptr;
        return;
    }
    if (!Engine::Input::GetMouseButton(0) || !PointerDrag::PointerOnScreen())
        return;
    for (Direction d : Directions)
        for (const BlockCell* neighbour : CellsAt(square.GetNeighbor(d)))
            if (neighbour->HasEntrance(GetOppositeDirection(d))) {
                // The square in front of an entrance stays open: the level is entered there.
                _lastBlockCell = nullptr;
                return;
            }
    // A square that already has a cell, or two halves, keeps what it has; only its walls can
    // change below.
    if (CellsAt(square).empty())
        CreateCell(square);
    BlockCell* last = _lastBlockCell.Get();
    // Opens both facing sides, since GroupCells asks for both. Dragging from (2, 3) to (3, 3)
    // opens the right side of the first cell and the left side of the second. A jump over a square
    // joins nothing.
    for (BlockCell* cell : CellsAt(square))
        if (last && last != cell && square.IsNeighbor(last->Coordinate())) {
            last->SetWall(last->Coordinate().CalcDirection(square), false);
            cell->SetWall(square.CalcDirection(last->Coordinate()), false);
        }
    // clicked was looked up before this call, so a cell made above can become the last one on the
    // next frame at the earliest.
    _lastBlockCell = clicked;
}

// Clears both halves and the lock cell of the square; markers lying there are left in place.
void StageEdit::Remove(Coordinate square) {
    for (BlockCell* cell : CellsAt(square))
        RemoveCell(*cell);
    if (GridLockCell* lock = LockCellAt(square))
        RemoveLockCell(*lock);
}

// Sets or takes away a door between the clicked cell and its neighbour. Each cell stores its own
// side of the door, so both are changed.
void StageEdit::Door(Coordinate square, Direction dir, BlockCell* clicked) {
    const bool partition = GetKey(Key::Control);
    const std::vector<BlockCell*> across = CellsAt(square.GetNeighbor(dir));
    // A split square has two cells and no single partner for a door, so it counts as no neighbour.
    BlockCell* neighbour = across.size() == 1 ? across.front() : nullptr;
    // Inside the play area a door needs a cell on both sides. Beyond it, among the decoys, one
    // cell is enough and the missing side is skipped below.
    const bool inPlayArea = square.I() <= 7 && square.J() <= 7;
    if (inPlayArea && (!clicked || !neighbour))
        return;
    if (neighbour && neighbour->GetDiagonal() != Game::Diagonal::None)
        return;
    // A side that the diagonal leaves out has no edge to hold a door.
    if (clicked && !Game::BlockControlHelper::IsBlockCellFilled(dir, clicked->GetDiagonal()))
        return;
    if (clicked) {
        // A door that is already there turns back into a wall. Otherwise the clicked cell gets the
        // outside of the door and its neighbour the inside, or both get a partition.
        if (clicked->HasDoor(dir))
            clicked->SetWall(dir, true);
        else if (partition)
            clicked->SetDoorPartition(dir, true);
        else
            clicked->SetDoorOutside(dir, true);
    }
    if (neighbour) {
        const Direction facing = GetOppositeDirection(dir);
        if (neighbour->HasDoor(facing))
            neighbour->SetWall(facing, true);
        else if (partition)
            neighbour->SetDoorPartition(facing, true);
        else
            neighbour->SetDoorInside(facing, true);
    }
}

// An entrance needs an empty square in front of it. Repeated presses step the side through
// entrance, inside L, inside R and wall, and then start again with the entrance.
void StageEdit::Entrance(Coordinate square, Direction dir, BlockCell* clicked) {
    if (!clicked || !CellsAt(square.GetNeighbor(dir)).empty())
        return;
    // The three states are read before SetSideOff, because the next step depends on what the side
    // was until now.
    const bool entrance = clicked->HasEntrance(dir);
    const bool insideL = clicked->HasEntranceInsideL(dir);
    const bool insideR = clicked->HasEntranceInsideR(dir);
    clicked->SetSideOff(dir);
    if (entrance)
        clicked->SetEntranceInsideLs(dir);
    else if (insideL)
        clicked->SetEntranceInsideRs(dir);
    else if (insideR)
        clicked->SetWall(dir, true);
    else
        clicked->SetEntrance(dir);
}

// Replaces whatever is on the square with new cells. RemoveCell walls up the neighbours, so
// passages into the square have to be drawn again.
void StageEdit::Shape(Coordinate square) {
    const ShapeKeys shape = HeldShape();
    for (BlockCell* cell : CellsAt(square))
        RemoveCell(*cell);
    BlockCell& first = CreateCell(square);
    // Two halves come first: 5 with 7 gives the halves, while 1 with 7 gives the round corner.
    if (shape.diagonals.size() == 2) {
        BlockCell& second = CreateCell(square);
        first.SetFloor(shape.diagonals[0], Game::Round::None);
        second.SetFloor(shape.diagonals[1], Game::Round::None);
    } else if (shape.round != Game::Round::None) {
        first.SetFloor(Game::Diagonal::None, shape.round);
    } else {
        first.SetFloor(shape.diagonals.empty() ? Game::Diagonal::None : shape.diagonals[0], Game::Round::None);
    }
}

template <typename T>
T* StageEdit::MarkerAt(glm::vec3 at) const {
    // Snapped points are at least 0.5 apart on some axis, so 0.1 absorbs rounding without reaching
    // the next point. Height is ignored, and objects of another kind at the same point, such as a
    // cell, are passed over.
    for (const Engine::Transform* child : Transform().Children()) {
        const glm::vec3 p = child->Position();
        if (std::fabs(p.x - at.x) < 0.1f && std::fabs(p.z - at.z) < 0.1f)
            if (T* marker = child->GameObject().GetComponent<T>())
                return marker;
    }
    return nullptr;
}

namespace {

// Off the parent before it is destroyed, so that MarkerAt does not find it again.
void RemoveMarker(Engine::Component& marker) {
    marker.Transform().SetParent(nullptr);
    Engine::Destroy(marker.GameObject());
}

// Adds a counting marker, or counts it up with Shift and down with Control (removed at zero), or removes it.
template <typename T>
void Count(T* marker, int first, int step, const std::string& address, Engine::Transform& root, glm::vec3 at) {
    // Shift and Control make no difference for a new marker; it starts at first.
    if (!marker) {
        Spawn<T>(address, root, at).SetCount(first);
        return;
    }
    if (GetKey(Key::Shift)) {
        marker->SetCount(marker->Count() + step);
        return;
    }
    // Counting down must leave more than zero, or else the click falls through to the removal. A
    // bomb starts at 10 with a step of 5: one click with Control gives 5, the next removes it.
    if (GetKey(Key::Control) && marker->Count() - step > 0) {
        marker->SetCount(marker->Count() - step);
        return;
    }
    RemoveMarker(*marker);
}

} // namespace

void StageEdit::Marker(Command command, glm::vec3 at, BlockCell* clicked) {
    // Markers are placed only by clicking a cell, as one away from every room would not be
    // written.
    if (!clicked)
        return;
    Engine::Transform& root = Transform();
    switch (command) {
    case Command::RotationAxis:
        // The count of an axis runs from 0 to 3, and Shift steps from 3 back to 0. A click without
        // Shift removes the axis.
        if (auto* axis = MarkerAt<BlockRotationAxis>(at); !axis)
            Spawn<BlockRotationAxis>(_prefabs.blockRotationAxis, root, at).SetCount(Engine::Random::Range(0, 4));
        else if (GetKey(Key::Shift))
            axis->SetCount((axis->Count() + 1) % 4);
        else
            RemoveMarker(*axis);
        break;
    case Command::Lock:
        Count(MarkerAt<BlockLock>(at), 1, 1, _prefabs.blockLock, root, at);
        break;
    case Command::Box:
        Count(MarkerAt<BlockBox>(at), 1, 1, _prefabs.blockBox, root, at);
        break;
    case Command::Bomb:
        Count(MarkerAt<BlockBomb>(at), 10, 5, _prefabs.blockBomb, root, at);
        break;
    case Command::GridLock:
        // A grid lock needs a lock cell under the click, since it is written only together with an
        // area. The clicked cell's square is asked because the snapped point may lie on an edge
        // between squares.
        if (LockCellAt(clicked->Coordinate()))
            Count(MarkerAt<GridLock>(at), 1, 1, _prefabs.gridLock, root, at);
        break;
    case Command::SecretName:
        // No count here, so a click just switches the marker on or off.
        if (auto* secret = MarkerAt<BlockSecretName>(at))
            RemoveMarker(*secret);
        else
            Spawn<BlockSecretName>(_prefabs.blockSecretName, root, at);
        break;
    default:
        break;
    }
}

// Draws lock cells in strokes the way Put draws blocks, but only on top of existing block cells.
void StageEdit::PutLockArea(Coordinate square, BlockCell* clicked) {
    if (Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonUp(0)) {
        _lastGridBlockCell = nullptr;
        return;
    }
    // Passing over a gap does not end the stroke; the last cell is kept, and the neighbour test
    // below stops a join across the gap.
    if (!Engine::Input::GetMouseButton(0) || !PointerDrag::PointerOnScreen() || !clicked)
        return;
    GridLockCell* cell = LockCellAt(square);
    if (!cell) {
        cell = &Spawn<GridLockCell>(_prefabs.gridLockCell, Transform());
        cell->SetCoordinate(square);
        _gridLockCells.emplace_back(*cell);
    }
    GridLockCell* last = _lastGridBlockCell.Get();
    if (last && last != cell && square.IsNeighbor(last->Coordinate())) {
        // Both cells are flagged, because GroupLockCells may reach the pair from either end and
        // reads just the flag of the cell it stands on.
        last->SetConnect(last->Coordinate().CalcDirection(square), true);
        cell->SetConnect(square.CalcDirection(last->Coordinate()), true);
    }
    // The lock cell itself is remembered, even when it was made in this frame, so the next square
    // of a fast drag can still be joined to it.
    _lastGridBlockCell = *cell;
}

} // namespace StageEdit
