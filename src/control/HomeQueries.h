#pragma once
// HomeQueries: what the pointer input and the camera rig ask of the home progression, which sits above them. The
// game scene connects the answers; until then no prop is upgraded and one house is unlocked. A start hook resets
// them, so each start connects its own.
#include <functional>

namespace Game::HomeQueries {

struct Answers {
    std::function<bool(int upgradeId)> isUpgraded;
    std::function<int()> unlockHouseCount;
};

void Connect(Answers answers);
void Reset();

bool IsUpgraded(int upgradeId);
int GetUnlockHouseCount();

} // namespace Game::HomeQueries
