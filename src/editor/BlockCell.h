#pragma once
// StageEdit::BlockCell: one drawn cell of the editor, the square (I, J) at world (I, 0, J). Its sides and shape are
// nothing but which of its pieces are active: per side a wall, three doors, an entrance of the level and the two
// inside entrances; per shape a half or a rounded floor, else the full floor. The serializer reads rooms from them.
// The wall and door setters clear their side first, so they leave one piece on; the entrance setters add theirs.
// Misuse: keeping the cell past a Clear of its root (the object goes at the end of the frame; hold a Ref).
#include "data/grid/CellVocabulary.h"
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace StageEdit {

class BlockCell : public Engine::Component {
public:
    using Side = std::array<Engine::Ref<Engine::GameObject>, 4>;
    // Indexed by the shape's value; entry 0 is unused.
    using Shapes = std::array<Engine::Ref<Engine::GameObject>, 5>;
    struct Pieces {
        Side doorOutsides, doorInsides, doorPartitions, entranceInsideLs, entranceInsideRs, walls, entrances;
        Shapes diagonals, rounds;
        Engine::Ref<Engine::GameObject> floor;
    };

    explicit BlockCell(Pieces pieces) : _pieces(std::move(pieces)) {}

    Game::Coordinate Coordinate() const { return _coordinate; }
    void SetCoordinate(Game::Coordinate coord);

    void SetSideOff(Game::Direction dir);
    void SetWall(Game::Direction dir, bool flg);
    void SetDoorOutside(Game::Direction dir, bool flg);
    void SetDoorInside(Game::Direction dir, bool flg);
    void SetDoorPartition(Game::Direction dir, bool flg);
    void SetEntrance(Game::Direction dir);
    void SetEntranceInsideLs(Game::Direction dir);
    void SetEntranceInsideRs(Game::Direction dir);

    bool HasWall(Game::Direction dir) const { return On(_pieces.walls, dir); }
    bool HasDoorOutside(Game::Direction dir) const { return On(_pieces.doorOutsides, dir); }
    bool HasDoorInside(Game::Direction dir) const { return On(_pieces.doorInsides, dir); }
    bool HasDoorPartition(Game::Direction dir) const { return On(_pieces.doorPartitions, dir); }
    bool HasEntrance(Game::Direction dir) const { return On(_pieces.entrances, dir); }
    bool HasEntranceInsideL(Game::Direction dir) const { return On(_pieces.entranceInsideLs, dir); }
    bool HasEntranceInsideR(Game::Direction dir) const { return On(_pieces.entranceInsideRs, dir); }
    // An outside, inside or partition door, or an entrance of the level.
    bool HasDoor(Game::Direction dir) const;
    // Open toward the neighbouring square: nothing on the side, and the shape keeps it.
    bool IsNone(Game::Direction dir) const;

    // Shows the shape and walls exactly the sides it keeps (all four for none); every door and entrance goes.
    void SetFloor(Game::Diagonal diagonal, Game::Round round);
    Game::Diagonal GetDiagonal() const;
    Game::Round GetRound() const;

    Game::Master::BlockCellMaster Serialize(Game::Coordinate offset) const;
    void Deserialize(const Game::Master::BlockCellMaster& blockCellMaster);

    int CompareTo(const BlockCell& other) const;

protected:
    void Awake() override;

private:
    static bool On(const Side& side, Game::Direction dir);
    static void Set(const Side& side, Game::Direction dir, bool flg);
    // Clears the side, then shows the one piece.
    void SetAlone(const Side& side, Game::Direction dir, bool flg);
    void SetShape(Game::Diagonal diagonal, Game::Round round);

    Pieces _pieces;
    Game::Coordinate _coordinate;
};

} // namespace StageEdit
