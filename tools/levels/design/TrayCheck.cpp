/*
 * Tries each seed in turn: Footprints measures the rooms once, then they are shuffled, put in
 * laying order and fed one by one to a fresh Lattice of each candidate size until one size takes
 * them all. One seed that no size can hold ends the check with false. Lattice keeps the squares
 * taken so far, so the order of the rooms can decide the result.
 */
#include "TrayCheck.h"

#include "board/GameLayout.h"
#include "data/Utils.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Levels {
namespace {

using Footprint = std::vector<std::pair<int, int>>;

// Matches by prefix, so "axis" finds "axis 1".
bool HasGimmick(const PlanRoom& room, const std::string& word) {
    return std::any_of(room.Gimmicks.begin(), room.Gimmicks.end(),
                       [&](const std::string& g) { return g.starts_with(word); });
}

class Lattice {
public:
    Lattice(int sizeI, int sizeJ) : _sizeI(sizeI), _sizeJ(sizeJ), _marks(static_cast<std::size_t>(sizeI * sizeJ)) {}

    bool FirstFit(const Footprint& cells) {
        for (int j = 0; j < _sizeJ; ++j)
            for (int i = 0; i < _sizeI; ++i)
                if (TryMark(cells, i, j))
                    return true;
        return false;
    }

private:
    int& At(int i, int j) { return _marks[static_cast<std::size_t>(i * _sizeJ + j)]; }

    // Marks are 0 for free, 1 for beside a room and 2 for a room's own square. Only zeros are
    // accepted, so rooms keep a gap of one square, diagonals too: after a single square at (0,0),
    // the next goes to (2,0) on a wide enough lattice. Offsets start at 0, so no lower bound is
    // tested.
    bool TryMark(const Footprint& cells, int i, int j) {
        for (const auto& [di, dj] : cells)
            if (i + di >= _sizeI || j + dj >= _sizeJ || At(i + di, j + dj) != 0)
                return false;
        for (const auto& [di, dj] : cells) {
            At(i + di, j + dj) = 2;
            for (int ni = i + di - 1; ni <= i + di + 1; ++ni)
                for (int nj = j + dj - 1; nj <= j + dj + 1; ++nj)
                    if (ni >= 0 && ni < _sizeI && nj >= 0 && nj < _sizeJ)
                        At(ni, nj) = std::max(At(ni, nj), 1);
        }
        return true;
    }

    int _sizeI;
    int _sizeJ;
    std::vector<int> _marks;
};

// Each room's squares from the corner of its bounding box; a boxed room reserves its box's 2x2 square as well.
std::vector<std::pair<Footprint, bool>> Footprints(const HomePlan& plan) {
    std::vector<std::pair<Footprint, bool>> rooms(plan.Rooms.size());
    for (std::size_t r = 0; r < plan.Rooms.size(); ++r) {
        int minI = plan.Width, minJ = plan.Height;
        for (int j = 0; j < plan.Height; ++j)
            for (int i = 0; i < plan.Width; ++i)
                if (plan.RoomAt(i, j) == static_cast<int>(r)) {
                    minI = std::min(minI, i);
                    minJ = std::min(minJ, j);
                }
        for (int j = 0; j < plan.Height; ++j)
            for (int i = 0; i < plan.Width; ++i)
                if (plan.RoomAt(i, j) == static_cast<int>(r))
                    rooms[r].first.emplace_back(i - minI, j - minJ);
        rooms[r].second = HasGimmick(plan.Rooms[r], "box");
        // A boxed room one square wide and three tall gains (1,0) and (1,1), five squares in all.
        if (rooms[r].second)
            for (std::pair<int, int> c : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                if (std::find(rooms[r].first.begin(), rooms[r].first.end(), c) == rooms[r].first.end())
                    rooms[r].first.push_back(c);
    }
    return rooms;
}

} // namespace

bool TrayCheck::FitsEverySeed(const HomePlan& plan) {
    const auto footprints = Footprints(plan);
    // The game shuffles every room, pinned ones too, and then leaves the pinned ones on the grid.
    std::vector<int> rooms;
    for (int r = 0; r < static_cast<int>(plan.Rooms.size()); ++r)
        rooms.push_back(r);
    const auto& candidates = Game::GameLayout::BlockSizeCandidates();
    for (int seed = 1; seed <= LastSeed; ++seed) {
        std::vector<int> shuffled = rooms;
        Game::Utils::Shuffle(shuffled, seed);
        // Two passes put boxed rooms last while each group keeps its shuffled order.
        std::vector<int> order;
        for (bool boxed : {false, true})
            for (int r : shuffled)
                if (footprints[static_cast<std::size_t>(r)].second == boxed &&
                    !HasGimmick(plan.Rooms[static_cast<std::size_t>(r)], "axis"))
                    order.push_back(r);
        // The last candidate is left out as the reserve, so the list must not be empty.
        const bool fits = std::any_of(candidates.begin(), candidates.end() - 1, [&](const auto& candidate) {
            Lattice lattice(candidate.sizeI, candidate.sizeJ);
            return std::all_of(order.begin(), order.end(),
                               [&](int r) { return lattice.FirstFit(footprints[static_cast<std::size_t>(r)].first); });
        });
        if (!fits)
            return false;
    }
    return true;
}

} // namespace Levels
