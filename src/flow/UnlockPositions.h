#pragma once
// UnlockPositions: where in the endless sequence each booster unlocks, its tutorial runs and each stage notice
// shows, as pairs (level, stage index) chosen by the remote level-list pattern ("lvptn") and time-limit switch
// ("timelimit"). Stage indexes count from 0. The pure rules take the remote values; the game controller reads them.
#include <optional>

namespace Game::UnlockPositions {

struct Position {
    int Level = -1;
    int StageIndex = -1;
    friend bool operator==(const Position&, const Position&) = default;
};
inline constexpr Position Nowhere{-1, -1};

Position Hint(int lvptn);
Position Paint(int lvptn);
Position TimeBooster(int lvptn, int timelimit);

// Reached once the level is past the position's, or at it from its stage on; Nowhere is reached everywhere.
bool IsReached(Position position, int level, int stageIndex);
// Exactly at the position; never for Nowhere.
bool IsAt(Position position, int level, int stageIndex);

// A notice's place: a level, and its one stage or every stage of it.
struct NoticePosition {
    int Level = 0;
    std::optional<int> StageIndex;
    bool Matches(int level, int stageIndex) const {
        return level == Level && (!StageIndex || *StageIndex == stageIndex);
    }
};
NoticePosition BombNotice(int lvptn);
NoticePosition RotationAxisFinger(int lvptn);

} // namespace Game::UnlockPositions
