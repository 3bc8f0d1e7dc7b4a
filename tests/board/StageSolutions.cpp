/*
 * Counts the ways to cover a level's outline with its rooms by backtracking. The Search
 * constructor turns the record into pieces and takes the outline from where the rooms stand in it.
 * Recurse then picks the first uncovered square, tries the unused pieces on it, and undoes each
 * placement with Lift before the next try. Fits judges one cell against the outline and the pieces
 * already down, so a pair of doors is checked when the later of the two lands. CountSolutions runs
 * the search twice, once with the doors and once with walls in their place.
 */
#include "StageSolutions.h"

#include "data/grid/CellVocabulary.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace Testing {
namespace {

using namespace Game::Master;

// Steps to the neighbour across each side, in the order of Cell::Sides: up is J + 1, right I + 1,
// down J - 1, left I - 1. Opposite sides must stay two apart, as Fits finds the facing one with
// (side + 2) % 4.
constexpr std::array<int, 4> StepI = {0, 1, 0, -1};
constexpr std::array<int, 4> StepJ = {1, 0, -1, 0};

// 0 open, 1 wall, 2 out, 3 in, 5 sliding, 8 a front door the room carries or stands at.
constexpr int FrontDoor = 8;

// An open side (0) and a front door (8) meet nothing here, not even their own kind. Fits settles
// both codes for the cell being placed, but a neighbour may still bring one as b, and then the fit
// fails.
bool Meets(int a, int b) { return (a == 2 && b == 3) || (a == 3 && b == 2) || (a == b && (a == 1 || a == 5)); }

struct Cell {
    int I = 0;
    int J = 0;
    int Shape = 0; // 0 whole, 1-4 half, 11-14 rounded
    std::array<int, 4> Sides{};
};

int Kept(int shape) { return shape > 10 ? shape - 10 : shape; }

// A half or rounded cell has two full sides, kept - 1 and kept % 4. Shape 1 has up (0) and right
// (1); shapes 4 and 14 have left (3) and, by the wrap, up (0).
bool Filled(int shape, int side) {
    const int kept = Kept(shape);
    return kept == 0 || side == kept - 1 || side == kept % 4;
}

struct Piece {
    std::vector<Cell> Cells; // where the solution has them
    bool Pinned = false;
    bool Decoy = false;
};

// C points into the Cells of an entry of _pieces, so _pieces must not change while anything stands
// on the board.
struct Standing {
    int Piece = -1;
    const Cell* C = nullptr;
};

class Search {
public:
    // Blocks, and the Cells and Gimmicks of each block, are dereferenced directly and must hold a
    // value; entrances and decoys may be absent. The entrances are gathered first because read
    // looks them up.
    Search(const LevelMaster& record, bool doors, int limit) : _doors(doors), _limit(limit) {
        std::map<std::pair<int, int>, std::vector<int>> inside;
        for (const auto* list : {&record.EntranceInsideLs, &record.EntranceInsideRs})
            for (const EntranceMaster& e : list->value_or(std::vector<EntranceMaster>{}))
                inside[{e.I, e.J}].push_back(static_cast<int>(e.Direction));
        for (const EntranceMaster& e : record.Entrances.value_or(std::vector<EntranceMaster>{}))
            _front[{e.I, e.J}].push_back(static_cast<int>(e.Direction));
        auto read = [&](const std::vector<BlockMaster>& blocks, bool decoy) {
            for (const BlockMaster& block : blocks) {
                Piece piece{.Cells = {}, .Pinned = false, .Decoy = decoy};
                for (const GimmickMaster& g : *block.Gimmicks)
                    piece.Pinned |= g.Type == static_cast<int>(Game::GimmickType::RotationAxis);
                for (const BlockCellMaster& c : *block.Cells) {
                    Cell cell{c.I,
                              c.J,
                              c.Diagonal != 0 ? c.Diagonal : (c.Round != 0 ? 10 + c.Round : 0),
                              {c.Up, c.Right, c.Down, c.Left}};
                    // Front doors are keyed by the rooms' solution squares, which mean nothing for
                    // a decoy. The board's front door is written last, so on the same side it
                    // replaces an 8 with the 2 that Fits asks for there.
                    if (!decoy) {
                        for (int side : inside[{c.I, c.J}])
                            cell.Sides[static_cast<std::size_t>(side)] = FrontDoor;
                        for (int side : _front[{c.I, c.J}])
                            cell.Sides[static_cast<std::size_t>(side)] = 2;
                    }
                    // Without doors every closed side turns into a wall, front doors included, so
                    // only shapes, open sides and pins still restrict the tiling.
                    if (!_doors)
                        for (int& s : cell.Sides)
                            s = s == 0 ? 0 : 1;
                    piece.Cells.push_back(cell);
                    if (!decoy)
                        _outline[{c.I, c.J}].push_back(cell.Shape);
                }
                _pieces.push_back(piece);
            }
        };
        read(*record.Blocks, false);
        read(record.FakeBlocks.value_or(std::vector<BlockMaster>{}), true);
        // Only the rooms have filled the outline. The map gives its squares sorted by I, then J,
        // and lists a shared square once.
        for (const auto& [square, shapes] : _outline)
            _order.push_back(square);
        _used.assign(_pieces.size(), false);
    }

    void Run(SolutionCount& count) {
        _count = &count;
        Recurse();
    }

private:
    // The shape the board's square takes: a lone half or rounded square keeps its shape, a shared one is whole.
    int SquareShape(std::pair<int, int> square) const {
        const auto& shapes = _outline.at(square);
        return shapes.size() == 1 ? shapes[0] : 0;
    }
    bool OnBoard(int i, int j) const { return _outline.contains({i, j}); }

    // Pairs opposite halves, 1 with 3 and 2 with 4: (1 + 1) % 4 + 1 = 3. Whole and rounded shapes
    // pair with nothing.
    bool Complementary(int a, int b) const { return a >= 1 && a <= 4 && b >= 1 && b <= 4 && (a + 1) % 4 + 1 == b; }

    bool Fits(const Cell& c, int i, int j) const {
        if (!OnBoard(i, j))
            return false;
        // A lone half or rounded square takes only its own shape. Ground 0 takes a half too, since
        // two may fill it together.
        const int ground = SquareShape({i, j});
        if (ground != 0 && ground != c.Shape)
            return false;
        const auto& standing = _board.contains({i, j}) ? _board.at({i, j}) : std::vector<Standing>{};
        if (standing.size() >= 2 || (standing.size() == 1 && !Complementary(standing[0].C->Shape, c.Shape)))
            return false;
        if (c.Shape > 10 && ground != c.Shape)
            return false;
        for (int side = 0; side < 4; ++side) {
            if (!Filled(c.Shape, side))
                continue;
            const int code = c.Sides[static_cast<std::size_t>(side)];
            const int ni = i + StepI[static_cast<std::size_t>(side)];
            const int nj = j + StepJ[static_cast<std::size_t>(side)];
            if (!OnBoard(ni, nj)) {
                // Off the board stands a wall, or the board's front door where an outward door must meet it.
                const auto front = _front.find({i, j});
                // The constructor's lookups leave empty lists in _front, so finding the square is
                // not enough; the side must be in its list.
                const bool gridFront =
                    _doors && front != _front.end() &&
                    std::find(front->second.begin(), front->second.end(), side) != front->second.end();
                if (gridFront ? code != 2 : (code != 1 && code != FrontDoor))
                    return false;
                continue;
            }
            if (code == FrontDoor)
                return false;
            const auto there = _board.find({ni, nj});
            // An empty neighbour is passed over for now. The piece that lands there later checks
            // the pair from its own side.
            if (there == _board.end() || code == 0)
                continue;
            for (const Standing& s : there->second)
                if (Filled(s.C->Shape, (side + 2) % 4) &&
                    !Meets(code, s.C->Sides[static_cast<std::size_t>((side + 2) % 4)]))
                    return false;
        }
        return true;
    }

    // All cells are checked before any is put down, so a refusal leaves the board unchanged and
    // needs no Lift.
    bool Place(int p, int di, int dj) {
        const Piece& piece = _pieces[static_cast<std::size_t>(p)];
        for (const Cell& c : piece.Cells)
            if (!Fits(c, c.I + di, c.J + dj))
                return false;
        for (const Cell& c : piece.Cells)
            _board[{c.I + di, c.J + dj}].push_back({p, &c});
        _used[static_cast<std::size_t>(p)] = true;
        return true;
    }

    void Lift(int p, int di, int dj) {
        for (const Cell& c : _pieces[static_cast<std::size_t>(p)].Cells) {
            auto& standing = _board[{c.I + di, c.J + dj}];
            standing.erase(
                std::remove_if(standing.begin(), standing.end(), [&](const Standing& s) { return s.Piece == p; }),
                standing.end());
            // Covered reads the first entry of any square it finds, so no empty list may stay
            // behind.
            if (standing.empty())
                _board.erase({c.I + di, c.J + dj});
        }
        _used[static_cast<std::size_t>(p)] = false;
    }

    bool Covered(std::pair<int, int> square) const {
        const auto there = _board.find(square);
        if (there == _board.end())
            return false;
        // A single half on ground 0 leaves the square uncovered, so Recurse returns to it for the
        // other half.
        return there->second.size() == 2 || there->second[0].C->Shape == SquareShape(square) ||
               (there->second[0].C->Shape > 10);
    }

    void Recurse() {
        // Both kinds of solution count towards the limit. Once it is reached, the open calls
        // unwind and lift their pieces.
        if (_count->Solutions + _count->WithDecoys >= _limit)
            return;
        const auto free = std::find_if(_order.begin(), _order.end(), [&](auto square) { return !Covered(square); });
        if (free == _order.end()) {
            bool decoy = false;
            for (std::size_t p = 0; p < _pieces.size(); ++p)
                decoy = decoy || (_pieces[p].Decoy && _used[p]);
            ++(decoy ? _count->WithDecoys : _count->Solutions);
            return;
        }
        for (int p = 0; p < static_cast<int>(_pieces.size()); ++p) {
            if (_used[static_cast<std::size_t>(p)])
                continue;
            const Piece& piece = _pieces[static_cast<std::size_t>(p)];
            // Each cell in turn is laid on the free square: for square (2, 1) and a cell at (0, 1)
            // the shift is (2, 0). A pinned piece accepts only the zero shift.
            for (const Cell& c : piece.Cells) {
                const int di = free->first - c.I;
                const int dj = free->second - c.J;
                if (piece.Pinned && (di != 0 || dj != 0))
                    continue;
                if (!Place(p, di, dj))
                    continue;
                Recurse();
                Lift(p, di, dj);
            }
        }
    }

    bool _doors;
    int _limit;
    std::vector<Piece> _pieces;
    std::map<std::pair<int, int>, std::vector<int>> _outline;
    std::map<std::pair<int, int>, std::vector<int>> _front;
    std::vector<std::pair<int, int>> _order;
    std::map<std::pair<int, int>, std::vector<Standing>> _board;
    std::vector<bool> _used;
    SolutionCount* _count = nullptr;
};

} // namespace

SolutionCount CountSolutions(const LevelMaster& record, int limit) {
    SolutionCount count;
    Search withDoors(record, true, limit);
    withDoors.Run(count);
    SolutionCount outline;
    Search walls(record, false, 2);
    walls.Run(outline);
    count.DoorsDecide = outline.Solutions > 1;
    return count;
}

} // namespace Testing
