#pragma once
// Road: what the level maker asks of each level of the road, from level 4 on (1 to 3 are drawn by hand): how many
// rooms its stages have, whether it is hard or a breather, and which gimmick a stage may carry. Each gimmick comes
// first at its own level, in a small first stage, and recurs now and then after it.
#include <string>
#include <vector>

namespace Levels {

enum class Gimmick { None, Pin, Lock, Box, Secret, Bomb, WideDoor, GridLock };

struct StageAsk {
    int Rooms = 4;
    Gimmick Feature = Gimmick::None;
    bool Introduces = false;
};

struct LevelAsk {
    int Number = 0;
    bool Hard = false;
    bool Breather = false;
    std::vector<StageAsk> Stages;
};

class Road {
public:
    Road() = delete;

    static constexpr int FirstMade = 4;
    static constexpr int Levels = 200;
    // Level of each gimmick's first stage; the flows watch the pinned room at 8 and the bomb at 66. No lesson
    // comes at 3 or 26, whose first stages pattern 18 trades for the pinned room's and the bomb's.
    static int FirstLevel(Gimmick gimmick);
    static LevelAsk Level(int number);
    // The daily challenge: its own stages, one a day, of middling size and never with a bomb.
    static constexpr int Days = 124;
    static LevelAsk Day(int day);
    static const char* Name(Gimmick gimmick);
};

} // namespace Levels
