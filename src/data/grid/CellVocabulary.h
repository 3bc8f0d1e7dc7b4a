#pragma once
// The words that level records, the board, the home and the editor describe cells with.
// The values are stored in level records and must not change.
namespace Game {

// What one side of a block cell carries. There is no 4.
enum class SideType : int {
    None = 0,
    Wall = 1,
    DoorOutside = 2,
    DoorInside = 3,
    DoorPartition = 5,
    EntranceInsideL = 6,
    EntranceInsideR = 7,
};

// A cell cut along a diagonal (or with a rounded corner): the corner the kept part touches. The two sides that
// meet there are solid; a quarter turn clockwise maps UR to RD, RD to DL, DL to LU and LU to UR.
enum class Diagonal : int { None = 0, UR = 1, RD = 2, DL = 3, LU = 4 };
enum class Round : int { None = 0, UR = 1, RD = 2, DL = 3, LU = 4 };

enum class GimmickType : int { None = 0, Lock = 1, Box = 2, SecretName = 3, Bomb = 4, RotationAxis = 5 };

} // namespace Game
