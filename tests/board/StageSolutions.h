#pragma once
// StageSolutions: counts the ways to drag a stage record's rooms into its outline by the board's rule of doors (a
// door that swings out meets one that swings in, sliding leaves meet sliding leaves, a wall meets a wall, only the
// front door faces off the board and a room's own front door must). Rooms keep their turn and pinned rooms stay in
// place; two complementary halves may share a square; decoys may stand in for rooms, and a solution that uses one
// is counted apart. Counting stops at a limit.
// Misuse: a record whose rooms do not cover their own outline; nothing then counts as a solution.
#include "data/master/LevelMaster.h"

namespace Testing {

struct SolutionCount {
    int Solutions = 0;        // with the stage's own rooms only
    int WithDecoys = 0;       // using at least one decoy
    bool DoorsDecide = false; // the outline alone, walls for doors, can be tiled in more than one way
};

SolutionCount CountSolutions(const Game::Master::LevelMaster& record, int limit);

} // namespace Testing
