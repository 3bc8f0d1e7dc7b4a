#pragma once
// IBlockCell: one square cell of a movable block, as the placement rules see it.
// Every side query takes a world direction; the cell turns it back by its own quarter turns first.
// Misuse: asking with a local side, or reading Coordinate() as the cell's place while its block is not fixed
// (it is empty then).
#include "data/grid/CellVocabulary.h"
#include "data/grid/Coordinate.h"

#include <glm/glm.hpp>
#include <optional>

namespace Game {

class IBlockCell {
public:
    virtual ~IBlockCell() = default;

    virtual glm::vec3 Position() const = 0;
    // Clockwise quarter turns: the world yaw in whole degrees divided by 90.
    virtual int RotationCount() const = 0;
    // The grid coordinate under the cell while its block stands fixed; empty otherwise.
    virtual std::optional<Game::Coordinate> Coordinate() const = 0;
    virtual Game::Coordinate LocalCoordinate() const = 0;

    virtual bool HasDoorInside(Direction dir) const = 0;
    virtual bool HasDoorOutside(Direction dir) const = 0;
    virtual bool HasDoorPartition(Direction dir) const = 0;
    virtual bool HasEntranceInsideL(Direction dir) const = 0;
    virtual bool HasEntranceInsideR(Direction dir) const = 0;
    // Shows the part of that kind on the world side dir in the error colour, if the cell shows one there.
    virtual void SetError(SideType sideType, Direction dir) = 0;
    // The shape in world orientation.
    virtual Diagonal GetDiagonal() const = 0;
    virtual Round GetRound() const = 0;
};

} // namespace Game
