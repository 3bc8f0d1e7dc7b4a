#pragma once
// PlanSolver: counts the ways to drag a stage's rooms into its outline, by the board's rule of doors: a door
// that swings out meets one that swings in, sliding leaves meet sliding leaves, a wall meets a wall, and only the
// front door may face off the board. Rooms keep their turn (only pinned rooms turn, and they start in place).
// Counting stops at a limit, so a loose plan costs no more than a tight one.
// Misuse: two rooms of the same shape and doors; the count tells them apart though a player cannot.
#include "HomePlan.h"

#include <cstdint>

namespace Levels {

struct SolveResult {
    int Solutions = 0;        // with doors, up to the limit
    int OutlineSolutions = 0; // walls alone, doors ignored, up to the limit
    std::int64_t Steps = 0;   // rooms tried while counting with doors: how far a careful player must think
};

class PlanSolver {
public:
    PlanSolver() = delete;

    static SolveResult Solve(const HomePlan& plan, int limit);
};

} // namespace Levels
