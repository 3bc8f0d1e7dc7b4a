#include "flow/LevelChoice.h"

#include <algorithm>

namespace Game::LevelChoice {

int LoopStart(int pattern) {
    switch (pattern) {
    case 2:
        return 51;
    case 9:
        return 39;
    case 10:
        return 52;
    case 11:
        return 41;
    case 12:
        return 119;
    case 16:
        return 189;
    case 17:
        return 100;
    case 18:
        return 37;
    case 19:
        return 43;
    default:
        return 45;
    }
}

int LoadedLevel(int playerLevel, int listLength, int loopStart) {
    const int level = std::max(playerLevel, 1);
    if (level <= listLength)
        return level;
    // A list shorter than its pattern's loop start (the fallback list, a pattern that arrived later) loops whole.
    const int start = loopStart >= 1 && loopStart <= listLength ? loopStart : 1;
    return start + (level - listLength - 1) % (listLength + 1 - start);
}

int DailyChallengeIndex(int startLevel, int day, int listLength) {
    const int index = (startLevel + day - 2) % listLength;
    return index < 0 ? index + listLength : index;
}

} // namespace Game::LevelChoice
