/*
 * Fixed tables from remote values to positions, with two comparisons that read them; nothing here
 * keeps state.
 */
#include "flow/UnlockPositions.h"

namespace Game::UnlockPositions {

Position Hint(int lvptn) { return lvptn == 15 || lvptn == 16 || lvptn == 17 ? Position{3, 0} : Position{2, 2}; }

Position Paint(int lvptn) {
    if (lvptn == 17)
        return {5, 0};
    if (lvptn == 18)
        return {3, 2};
    // For other patterns IsReached is true from the start and IsAt is never true.
    return Nowhere;
}

Position TimeBooster(int lvptn, int timelimit) {
    if (timelimit != 1)
        return Nowhere;
    return lvptn == 15 || lvptn == 16 ? Position{5, 0} : Position{3, 2};
}

bool IsReached(Position position, int level, int stageIndex) {
    // For {3, 2}, level 3 stage 1 is too early, level 3 stage 2 counts, and so does level 4 stage
    // 0.
    return position.Level < level || (position.Level == level && stageIndex >= position.StageIndex);
}

bool IsAt(Position position, int level, int stageIndex) {
    // The tests against -1 keep Nowhere from matching a caller that itself passes -1 for both.
    return position.Level != -1 && position.StageIndex != -1 && position.Level == level &&
           position.StageIndex == stageIndex;
}

NoticePosition BombNotice(int lvptn) {
    if (lvptn == 19)
        return {22, 0};
    if (lvptn == 18)
        return {26, 0};
    return {66, std::nullopt};
}

NoticePosition RotationAxisFinger(int lvptn) {
    if (lvptn == 19)
        return {42, 0};
    if (lvptn == 18)
        return {3, 0};
    return {8, std::nullopt};
}

} // namespace Game::UnlockPositions
