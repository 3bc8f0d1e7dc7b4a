/*
 * Counts exact tilings by backtracking. The constructor turns each room into cells with four edges
 * and lists, per board square, the rooms that may stand with their first square there. Recurse
 * takes the first empty square and tries each unused room listed for it; Place checks the
 * neighbours, writes the room in and later takes it out. Solve runs this twice with separate
 * state, once with door edges and once with plain walls. Rooms and board must be scanned in the
 * same order, or the lists would miss placements.
 */
#include "PlanSolver.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Levels {
namespace {

// Front: a wide front door the room carries, which must face off the board.
enum class Edge { Open, Wall, Out, In, Sliding, Front };

// Symmetric, so it does not matter which room was placed first. Open and Front pair with nothing:
// Open lies inside a room and Front must have no neighbour.
bool Meets(Edge a, Edge b) {
    return (a == Edge::Out && b == Edge::In) || (a == Edge::In && b == Edge::Out) ||
           (a == Edge::Sliding && b == Edge::Sliding) || (a == Edge::Wall && b == Edge::Wall);
}

// One square of a room, with its edges indexed by Side. DI can be negative, since a higher row may
// start further left than the lowest one.
struct Cell {
    int DI = 0;
    int DJ = 0;
    int Shape = 0;
    std::array<Edge, 4> Sides{};
};

struct Placement {
    int Room = 0;
    int I = 0;
    int J = 0;
};

class Search {
public:
    Search(const HomePlan& plan, bool doors, int limit) : _plan(plan), _doors(doors), _limit(limit) {
        ReadRooms();
        _owner.assign(plan.Squares.size(), -1);
        _edges.assign(plan.Squares.size(), {});
        _byCell.assign(plan.Squares.size(), {});
        for (int room = 0; room < static_cast<int>(_rooms.size()); ++room)
            for (int j = -_plan.Height; j < _plan.Height; ++j)
                for (int i = -_plan.Width; i < _plan.Width; ++i)
                    if (Fits(room, i, j))
                        _byCell[Index(i, j)].push_back({room, i, j});
        _used.assign(_rooms.size(), false);
    }

    // Meant for one call per Search: _found and _steps are not reset, and Steps gives 0 until this
    // has run.
    int Count() {
        Recurse();
        return _found;
    }
    std::int64_t Steps() const { return _steps; }

private:
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j * _plan.Width + i); }

    // Folds both kinds of corner into one number to compare: a cut rd gives 12, a rounded rd 22, a
    // full square 0. A cut wins if both are set.
    static int ShapeOf(const PlanSquare& square) {
        if (square.Cut != Corner::None)
            return 10 + static_cast<int>(square.Cut);
        if (square.Rounded != Corner::None)
            return 20 + static_cast<int>(square.Rounded);
        return 0;
    }

    // A door is stored once, from its From side, so the far side is worked out here. A door at
    // (2,1) toward Right gives Out on the right of (2,1) and In on the left of (3,1).
    Edge DoorEdge(int room, int i, int j, int side) const {
        for (const PlanDoor& door : _plan.Doors) {
            const int ni = door.I + StepI[static_cast<std::size_t>(door.Toward)];
            const int nj = door.J + StepJ[static_cast<std::size_t>(door.Toward)];
            if (door.From == room && door.I == i && door.J == j && static_cast<int>(door.Toward) == side)
                return door.Partition ? Edge::Sliding : Edge::Out;
            if (door.Into == room && ni == i && nj == j && static_cast<int>(Opposite(door.Toward)) == side)
                return door.Partition ? Edge::Sliding : Edge::In;
        }
        const PlanEntrance& e = _plan.Entrance;
        if (e.Room == room && static_cast<int>(e.Toward) == side && IsFrontSquare(i, j))
            return e.Wide ? Edge::Front : Edge::Out;
        return Edge::Wall;
    }

    // The front door's squares: one, or for a wide door the left one and its neighbour to the right.
    bool IsFrontSquare(int i, int j) const {
        const PlanEntrance& e = _plan.Entrance;
        if (e.I == i && e.J == j)
            return true;
        // Sides run clockwise, so the next one is the right hand of someone facing out: a wide
        // door at (3,0) facing Down also covers (2,0).
        const auto right = static_cast<std::size_t>((static_cast<int>(e.Toward) + 1) % 4);
        return e.Wide && e.I + StepI[right] == i && e.J + StepJ[right] == j;
    }

    // Each room as cells relative to its first square (the lowest row, then the leftmost).
    void ReadRooms() {
        _rooms.assign(_plan.Rooms.size(), {});
        _origins.assign(_plan.Rooms.size(), {});
        // This scan meets the lowest, leftmost square first and makes it the origin. Squares
        // (2,0), (1,1) and (2,1) become offsets (0,0), (-1,1) and (0,1).
        for (int j = 0; j < _plan.Height; ++j)
            for (int i = 0; i < _plan.Width; ++i) {
                const int room = _plan.RoomAt(i, j);
                if (room < 0)
                    continue;
                auto& cells = _rooms[static_cast<std::size_t>(room)];
                if (cells.empty())
                    _origins[static_cast<std::size_t>(room)] = {i, j};
                const auto [oi, oj] = _origins[static_cast<std::size_t>(room)];
                Cell cell{.DI = i - oi, .DJ = j - oj, .Shape = ShapeOf(_plan.At(i, j)), .Sides = {}};
                for (int side = 0; side < 4; ++side) {
                    const bool same = _plan.RoomAt(i + StepI[static_cast<std::size_t>(side)],
                                                   j + StepJ[static_cast<std::size_t>(side)]) == room;
                    cell.Sides[static_cast<std::size_t>(side)] =
                        same ? Edge::Open : (_doors ? DoorEdge(room, i, j, side) : Edge::Wall);
                }
                cells.push_back(cell);
            }
    }

    bool OnBoard(int i, int j) const { return _plan.RoomAt(i, j) >= 0; }

    // Whether the room may stand with its first square on (i, j): every square on a square of the same shape, and
    // only the front door facing off the board, exactly where the board has it.
    bool Fits(int room, int i, int j) const {
        const PlanEntrance& e = _plan.Entrance;
        for (const Cell& c : _rooms[static_cast<std::size_t>(room)]) {
            const int ci = i + c.DI;
            const int cj = j + c.DJ;
            if (!OnBoard(ci, cj) || ShapeOf(_plan.At(ci, cj)) != c.Shape)
                return false;
            for (int side = 0; side < 4; ++side) {
                const Edge edge = c.Sides[static_cast<std::size_t>(side)];
                // Only a single front door is tied to its square on the board, which then takes no
                // room but one with an Out edge there. A wide one is checked by its Front edges
                // alone.
                const bool front = _doors && !e.Wide && e.I == ci && e.J == cj && static_cast<int>(e.Toward) == side;
                if (front && edge != Edge::Out)
                    return false;
                const bool off =
                    !OnBoard(ci + StepI[static_cast<std::size_t>(side)], cj + StepJ[static_cast<std::size_t>(side)]);
                // A Front edge must face off the board; Out, In and Sliding must not, except at
                // the front door. A wall may do either, and what meets an inner side is left to
                // Place.
                if (off != (edge == Edge::Front) && (edge == Edge::Front || (!front && edge != Edge::Wall)))
                    return false;
            }
        }
        return true;
    }

    // Placing tests everything before it writes, so a refusal leaves the board unchanged and needs
    // no undoing.
    bool Place(const Placement& p, bool place) {
        const auto& cells = _rooms[static_cast<std::size_t>(p.Room)];
        if (place) {
            for (const Cell& c : cells)
                if (_owner[Index(p.I + c.DI, p.J + c.DJ)] >= 0)
                    return false;
            for (const Cell& c : cells)
                for (int side = 0; side < 4; ++side) {
                    const Edge edge = c.Sides[static_cast<std::size_t>(side)];
                    if (edge == Edge::Open)
                        continue;
                    const int ni = p.I + c.DI + StepI[static_cast<std::size_t>(side)];
                    const int nj = p.J + c.DJ + StepJ[static_cast<std::size_t>(side)];
                    if (!OnBoard(ni, nj) || _owner[Index(ni, nj)] < 0)
                        continue;
                    if (!Meets(edge, _edges[Index(ni, nj)][static_cast<std::size_t>((side + 2) % 4)]))
                        return false;
                }
        }
        for (const Cell& c : cells) {
            const std::size_t at = Index(p.I + c.DI, p.J + c.DJ);
            _owner[at] = place ? p.Room : -1;
            // On removal the old edges stay behind; they are read only where _owner is set.
            _edges[at] = c.Sides;
        }
        _used[static_cast<std::size_t>(p.Room)] = place;
        return true;
    }

    void Recurse() {
        // All earlier squares are taken, so this one must be the first square of whichever room
        // covers it. That is why _byCell[at] holds every candidate and each tiling is reached
        // once. k tracks the index, since find_if passes the value alone.
        const auto free = std::find_if(_owner.begin(), _owner.end(), [&, k = std::size_t{0}](int owner) mutable {
            const std::size_t at = k++;
            return owner < 0 && _plan.Squares[at].Room >= 0;
        });
        if (free == _owner.end()) {
            ++_found;
            return;
        }
        const auto at = static_cast<std::size_t>(free - _owner.begin());
        for (const Placement& p : _byCell[at]) {
            if (_found >= _limit)
                return;
            if (_used[static_cast<std::size_t>(p.Room)])
                continue;
            // Counted before Place, so refused tries count too.
            ++_steps;
            if (!Place(p, true))
                continue;
            Recurse();
            Place(p, false);
        }
    }

    const HomePlan& _plan;
    bool _doors;
    int _limit;
    std::vector<std::vector<Cell>> _rooms;
    std::vector<std::pair<int, int>> _origins;
    std::vector<int> _owner;
    std::vector<std::array<Edge, 4>> _edges;
    std::vector<std::vector<Placement>> _byCell; // placements whose first square is this square
    std::vector<bool> _used;
    int _found = 0;
    std::int64_t _steps = 0;
};

} // namespace

SolveResult PlanSolver::Solve(const HomePlan& plan, int limit) {
    Search withDoors(plan, true, limit);
    Search outline(plan, false, limit);
    SolveResult result;
    result.Solutions = withDoors.Count();
    result.Steps = withDoors.Steps();
    result.OutlineSolutions = outline.Count();
    return result;
}

} // namespace Levels
