#pragma once
// HomePlan: one stage as the level maker sees it before it is written out: a floor plan of room indices, each
// room's name and gimmick words, the doors between rooms and the front door. Squares are (I, J) from the bottom
// left, as in the level sources. PlanWriter turns it into a stage of a level source.
// Misuse: a door between rooms that share no wall at the given square and side; the level reader refuses it.
#include <array>
#include <string>
#include <vector>

namespace Levels {

enum class Side { Up = 0, Right = 1, Down = 2, Left = 3 };

// The corner a cut or rounded square keeps, in the level sources' words ur, rd, dl, lu (0 is a full square).
enum class Corner { None = 0, UR = 1, RD = 2, DL = 3, LU = 4 };

struct PlanSquare {
    int Room = -1; // -1: no square
    Corner Cut = Corner::None;
    Corner Rounded = Corner::None;
};

struct PlanRoom {
    std::string Name;
    std::vector<std::string> Gimmicks; // "lock 2", "secret", "axis 1"...
};

struct PlanDoor {
    int From = 0; // the door swings from this room...
    int Into = 0; // ...into this one
    int I = 0;    // a square of From
    int J = 0;
    Side Toward = Side::Up;
    bool Partition = false;
};

struct PlanEntrance {
    int Room = 0;
    int I = 0; // with Wide, the left square for someone in the room facing out
    int J = 0;
    Side Toward = Side::Down;
    // A front door two squares wide that the room carries: it must face off the board, where no door waits.
    bool Wide = false;
};

struct HomePlan {
    int Width = 0;
    int Height = 0;
    std::vector<PlanSquare> Squares; // Width * Height, row by row from J = 0
    std::vector<PlanRoom> Rooms;
    std::vector<PlanDoor> Doors;
    PlanEntrance Entrance;

    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < Width && j < Height; }
    const PlanSquare& At(int i, int j) const { return Squares[static_cast<std::size_t>(j * Width + i)]; }
    PlanSquare& At(int i, int j) { return Squares[static_cast<std::size_t>(j * Width + i)]; }
    int RoomAt(int i, int j) const { return Inside(i, j) ? At(i, j).Room : -1; }
};

inline constexpr std::array<int, 4> StepI = {0, 1, 0, -1};
inline constexpr std::array<int, 4> StepJ = {1, 0, -1, 0};
inline Side Opposite(Side side) { return static_cast<Side>((static_cast<int>(side) + 2) % 4); }

} // namespace Levels
