/*
 * Turns plain coordinates and codes into scene objects, rejecting bad codes with an exception. The
 * block, grid and lock builders share one pattern: make the root object, put an Undo on it, hang
 * the pieces under that root, set up the component, and call Keep just before returning. Side
 * entries find their piece by (I, J). Cells get their own function, which checks the whole plan
 * before it makes an object.
 */
#include "board/BuilderHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Game::BuilderHelper {
namespace {

// Destroys what was made unless the build got through.
class Undo {
public:
    explicit Undo(Engine::GameObject& object) : _object(object) {}
    // Runs on every way out of the builder, exceptions included, so Keep has to come after the
    // last call that can throw.
    ~Undo() {
        if (!_kept && _object)
            _object->Destroy();
    }
    void Keep() { _kept = true; }

private:
    Engine::Ref<Engine::GameObject> _object;
    bool _kept = false;
};

// Code("round", 7) gives "round 7", the head of the message "round 7 is not a shape (0-4)".
std::string Code(const char* what, int code) { return std::string(what) + " " + std::to_string(code); }

} // namespace

// The codes are listed one by one because they have a gap: 4 is refused just as -1 and 8 are.
SideType CheckSideType(int code) {
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
        return static_cast<SideType>(code);
    default:
        throw std::out_of_range(Code("sideType", code) + " is not a side kind (0-3, 5-7)");
    }
}

// These codes run without a gap, so a range test is enough: 0 and 4 pass, -1 and 5 throw.
Diagonal CheckDiagonal(int code) {
    if (code < 0 || code > 4)
        throw std::out_of_range(Code("diagonal", code) + " is not a shape (0-4)");
    return static_cast<Diagonal>(code);
}

Round CheckRound(int code) {
    if (code < 0 || code > 4)
        throw std::out_of_range(Code("round", code) + " is not a shape (0-4)");
    return static_cast<Round>(code);
}

Direction CheckDirection(int code) {
    if (code < 0 || code > 3)
        throw std::out_of_range(Code("direction", code) + " is not a side (0-3)");
    return static_cast<Direction>(code);
}

GimmickType CheckGimmickType(int code) {
    if (code < 0 || code > 5)
        throw std::out_of_range(Code("gimmickType", code) + " is not a gimmick (0-5)");
    return static_cast<GimmickType>(code);
}

BlockCell& CreateBlockCell(const PrefabMap::Addresses& prefabs, const CellPlan& plan) {
    // The fields are enums already, but an enum can carry a number cast from data that matches no
    // enumerator. All checks stand before the object is made, since no Undo guards it in this
    // function.
    for (SideType side : {plan.Up, plan.Right, plan.Down, plan.Left})
        CheckSideType(static_cast<int>(side));
    CheckDiagonal(static_cast<int>(plan.Diagonal));
    CheckRound(static_cast<int>(plan.Round));
    Engine::GameObject& object = PrefabMap::Create(prefabs.BlockCellPrefab, nullptr,
                                                   {static_cast<float>(plan.I), 0, static_cast<float>(plan.J)});
    BlockCell& cell = *object.GetComponent<BlockCell>();
    cell.Setup(plan.Up, plan.Right, plan.Down, plan.Left, plan.Diagonal, plan.Round);
    return cell;
}

Block& CreateBlock(const PrefabMap::Addresses& prefabs, const std::vector<CellPlan>& cells, bool fake,
                   const std::vector<SidePlan>& entrances, const std::vector<SidePlan>& entranceInsideLs,
                   const std::vector<SidePlan>& entranceInsideRs) {
    if (cells.empty())
        throw std::invalid_argument("a block needs at least one cell");
    Engine::GameObject& object = Engine::SceneManager::Active().CreateObject("Block");
    Undo undo(object);
    std::vector<BlockCell*> made;
    int minI = std::numeric_limits<int>::max();
    int minJ = minI;
    for (const CellPlan& plan : cells) {
        BlockCell& cell = CreateBlockCell(prefabs, plan);
        // Parented as soon as it exists, so the Undo on the root also covers this cell if a
        // direction check below throws.
        cell.Transform().SetParent(&object.Transform(), true);
        made.push_back(&cell);
        // Calls the given setter for each entry on this cell's square. One cell can take several
        // entries, say one for each of two directions; entries for other squares are passed over.
        auto apply = [&](const std::vector<SidePlan>& sides, void (BlockCell::*set)(Direction)) {
            for (const SidePlan& side : sides)
                if (side.I == plan.I && side.J == plan.J)
                    (cell.*set)(CheckDirection(static_cast<int>(side.Direction)));
        };
        apply(entrances, &BlockCell::SetEntrance);
        apply(entranceInsideLs, &BlockCell::SetEntranceInsideL);
        apply(entranceInsideRs, &BlockCell::SetEntranceInsideR);
        minI = std::min(minI, plan.I);
        minJ = std::min(minJ, plan.J);
    }
    // The cells already stand at their solution; moving the block's origin under them keeps them there.
    const glm::vec3 origin{static_cast<float>(minI), 0, static_cast<float>(minJ)};
    // Cells at (3, 5) and (4, 5) put the origin at (3, 0, 5) and get the local positions (0, 0, 0)
    // and (1, 0, 0), so their world positions stay the same. The origin need not be a cell itself:
    // (0, 1) and (1, 0) give (0, 0).
    object.Transform().SetPosition(origin);
    for (BlockCell* cell : made)
        cell->Transform().SetLocalPosition(cell->Transform().LocalPosition() - origin);
    // The component comes last, so Setup receives cells that already have their final local
    // positions.
    Block& block = object.AddComponent<Block>();
    block.Setup(std::move(made), fake);
    undo.Keep();
    return block;
}

Grid& CreateGrid(const PrefabMap::Addresses& prefabs, const std::vector<CellPlan>& cells,
                 const std::vector<SidePlan>& entrances) {
    if (cells.empty())
        throw std::invalid_argument("a grid needs at least one cell");
    // Two halves sharing one square in the solution become one full grid cell, listed after the others.
    std::vector<CellPlan> list = cells;
    // Squares already dealt with; a later plan on the same square is skipped. The loop walks the
    // untouched input while the copy is edited, so erasing cannot upset the iteration.
    std::vector<Coordinate> seen;
    for (const CellPlan& plan : cells) {
        const Coordinate c(plan.I, plan.J);
        if (std::find(seen.begin(), seen.end(), c) != seen.end())
            continue;
        seen.push_back(c);
        const auto count =
            std::count_if(list.begin(), list.end(), [&](const CellPlan& s) { return s.I == plan.I && s.J == plan.J; });
        if (count < 2)
            continue;
        // At least two matches were counted, so both searches find one. With halves A and C on one
        // square and B elsewhere, the list goes from A, B, C to B, full.
        for (int removed = 0; removed < 2;) {
            const auto it = std::find_if(list.begin(), list.end(),
                                         [&](const CellPlan& s) { return s.I == plan.I && s.J == plan.J; });
            list.erase(it);
            ++removed;
        }
        // Diagonal and Round keep their default None, which is what makes the merged cell a full
        // one.
        list.push_back({.I = plan.I, .J = plan.J});
    }
    Engine::GameObject& object = Engine::SceneManager::Active().CreateObject("Grid");
    Undo undo(object);
    std::vector<GridCell*> made;
    for (const CellPlan& plan : list) {
        Engine::GameObject& cellObject = PrefabMap::Create(prefabs.GridCellPrefab, &object.Transform(),
                                                           {static_cast<float>(plan.I), 0, static_cast<float>(plan.J)});
        GridCell& cell = *cellObject.GetComponent<GridCell>();
        cell.Setup(Coordinate(plan.I, plan.J), CheckDiagonal(static_cast<int>(plan.Diagonal)),
                   CheckRound(static_cast<int>(plan.Round)));
        // Doors are matched by coordinate and after the merge, so a merged cell takes the doors
        // meant for either half.
        for (const SidePlan& side : entrances)
            if (side.I == plan.I && side.J == plan.J)
                cell.SetDoor(CheckDirection(static_cast<int>(side.Direction)), true);
        made.push_back(&cell);
    }
    Grid& grid = object.AddComponent<Grid>();
    grid.Setup(std::move(made));
    undo.Keep();
    return grid;
}

GridLock& CreateGridLock(const PrefabMap::Addresses& prefabs, Grid& grid, const std::vector<Coordinate>& cells,
                         int count, glm::vec3 position) {
    Engine::GameObject& object = PrefabMap::Create(prefabs.GridLock, &grid.Transform(), position);
    Undo undo(object);
    GridLock& lock = *object.GetComponent<GridLock>();
    lock.Setup(cells, count);
    lock.SetCount(count);
    auto has = [&](Coordinate c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); };
    for (Coordinate c : cells) {
        // The lock's coordinates are in the grid's space; going through its transform puts the
        // outline right wherever the grid stands, 0.05 above the floor.
        const glm::vec3 at =
            grid.Transform().TransformPoint({static_cast<float>(c.I()), 0.05f, static_cast<float>(c.J())});
        Engine::GameObject& outline = PrefabMap::Create(prefabs.GridLockCell, &object.Transform(), at);
        // Each flag says whether the lock also covers the square on that side, in the order left,
        // up, right, down.
        outline.GetComponent<GridLockCell>()->Setup(
            has(c.GetNeighbor(Direction::Left)), has(c.GetNeighbor(Direction::Up)),
            has(c.GetNeighbor(Direction::Right)), has(c.GetNeighbor(Direction::Down)));
        // A coordinate without a grid cell still gets its outline, but there is nothing to lock.
        if (GridCell* cell = grid.GetGridCell(c))
            cell->SetLockForGame(true);
    }
    grid.AddGridLock(lock);
    undo.Keep();
    return lock;
}

} // namespace Game::BuilderHelper
