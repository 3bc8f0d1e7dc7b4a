#pragma once
// MyHouseBlockCell: one square cell of a house room block. It has outer-wall flags per side and a floor-plan
// mark, and as a placement cell it has no doors, no shape and no error colouring.
// Contract: Coordinate() is set only while its block stands on the grid. Misuse: passing a direction outside the
// four to the authoring setters (std::out_of_range naming "dir").
#include "board/IBlockCell.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "home/blocks/MyHouseBlockCellPart.h"

#include <array>
#include <optional>

namespace Game {

class MyHouseBlockCell : public Engine::Component, public IBlockCell {
public:
    // IBlockCell
    glm::vec3 Position() const override;
    int RotationCount() const override { return 0; }
    std::optional<Game::Coordinate> Coordinate() const override { return _coordinate; }
    Game::Coordinate LocalCoordinate() const override { return _localCoordinate; }
    bool HasDoorInside(Direction) const override { return false; }
    bool HasDoorOutside(Direction) const override { return false; }
    bool HasDoorPartition(Direction) const override { return false; }
    bool HasEntranceInsideL(Direction) const override { return false; }
    bool HasEntranceInsideR(Direction) const override { return false; }
    void SetError(SideType, Direction) override {}
    Diagonal GetDiagonal() const override { return Diagonal::None; }
    Round GetRound() const override { return Round::None; }

    // False for a value outside the four directions.
    bool HasWall(Direction dir) const;
    void SetCoordinate(std::optional<Game::Coordinate> coord) { _coordinate = coord; }
    void ResetError() {}
    void ShowFloorPlan();
    void HideFloorPlan();

    // Authoring
    void SetLocalCoordinate(Game::Coordinate coord) { _localCoordinate = coord; }
    void SetFloorPlan(Engine::GameObject& floorPlan) { _floorPlan = floorPlan; }
    void SetPart(Direction dir, MyHouseBlockCellPart& part);
    void SetWallForEditor(Direction dir, bool hasWall);
    void SetupPartForEditor(Direction dir, bool hasWall);

private:
    static std::size_t SideIndex(Direction dir);

    Engine::Ref<Engine::GameObject> _floorPlan;
    std::array<Engine::Ref<MyHouseBlockCellPart>, 4> _parts;
    std::array<bool, 4> _hasWall{};
    std::optional<Game::Coordinate> _coordinate;
    Game::Coordinate _localCoordinate;
};

} // namespace Game
