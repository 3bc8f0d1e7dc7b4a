#pragma once
// BlockCell: one cell of a puzzle block. Its 33 pieces (six per side, the floor, four half-cell bodies and four
// rounded bodies) are children of the template named as PieceName gives; which pieces are switched on is the
// cell's shape. Side queries take world directions and turn them back by the cell's quarter turns.
// Misuse: switching pieces on directly instead of through Setup/SetSide (the floor and the active list go stale).
#include "board/BlockCellPart.h"
#include "board/IBlockCell.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class BlockCell : public Engine::Component, public IBlockCell {
public:
    using SideType = Game::SideType;
    using Diagonal = Game::Diagonal;
    using Round = Game::Round;

    static constexpr std::array<Diagonal, 4> Diagonals = {Diagonal::UR, Diagonal::RD, Diagonal::DL, Diagonal::LU};
    static constexpr std::array<Round, 4> Rounds = {Round::UR, Round::RD, Round::DL, Round::LU};
    // The six side kinds that have pieces, in the order the active list walks them.
    static constexpr std::array<SideType, 6> SideKinds = {
        SideType::Wall,       SideType::DoorOutside,     SideType::DoorPartition,
        SideType::DoorInside, SideType::EntranceInsideL, SideType::EntranceInsideR};

    // Child names of the template: "Wall_Up", "DoorOutside_Left", "Floor", "Diagonal_UR", "Round_LU", ...
    static std::string PieceName(SideType kind, Direction side);
    static std::string DiagonalPieceName(Diagonal diagonal);
    static std::string RoundPieceName(Round round);

    // Throws std::out_of_range naming "sideType" (or the shape) for a value outside its enumeration.
    void Setup(SideType up, SideType right, SideType down, SideType left, Diagonal diagonal, Round round);
    // dir is the cell's own side.
    void SetSide(Direction dir, SideType sideType);
    void SetEntrance(Direction dir) { SetSide(dir, SideType::DoorOutside); }
    void SetEntranceInsideL(Direction dir) { SetSide(dir, SideType::EntranceInsideL); }
    void SetEntranceInsideR(Direction dir) { SetSide(dir, SideType::EntranceInsideR); }
    void ResetActiveParts();
    void SetCoordinate(std::optional<Game::Coordinate> coord) { _coordinate = coord; }
    void SetLocalCoordinate(Game::Coordinate coord) { _localCoordinate = coord; }

    // IBlockCell
    glm::vec3 Position() const override;
    int RotationCount() const override;
    std::optional<Game::Coordinate> Coordinate() const override { return _coordinate; }
    Game::Coordinate LocalCoordinate() const override { return _localCoordinate; }
    bool HasDoorInside(Direction dir) const override { return Has(SideType::DoorInside, dir); }
    bool HasDoorOutside(Direction dir) const override { return Has(SideType::DoorOutside, dir); }
    bool HasDoorPartition(Direction dir) const override { return Has(SideType::DoorPartition, dir); }
    bool HasEntranceInsideL(Direction dir) const override { return Has(SideType::EntranceInsideL, dir); }
    bool HasEntranceInsideR(Direction dir) const override { return Has(SideType::EntranceInsideR, dir); }
    void SetError(SideType sideType, Direction dir) override;
    Diagonal GetDiagonal() const override;
    Round GetRound() const override;

    bool HasWall(Direction dir) const { return Has(SideType::Wall, dir); }
    glm::vec3 LocalPosition() const;
    // The piece of that kind on world side dir, shown or not; nullptr for None.
    BlockCellPart* GetBlockCellPart(SideType sideType, Direction dir) const;
    // The kind shown on the cell's own side, None when the side is open.
    SideType LocalSideType(Direction ownSide) const;
    Diagonal LocalDiagonal() const;
    Round LocalRound() const;

    // Colour states (body, edge and the three overrides) of the floor and the shown pieces.
    void SetDefault();
    void ResetError();
    void ResetHighlight();
    void ChangeDefaultColor();
    void SetBlockColorOverride(glm::vec4 color);
    void SetBlockColorOverrideLock();
    void ClearBlockColorOverrideLock();
    void SetEdgeColorOverride(glm::vec4 color);
    void ClearEdgeColorOverride();

protected:
    void Awake() override;

private:
    bool Has(SideType kind, Direction dir) const;
    BlockCellPart& Piece(SideType kind, Direction ownSide) const;
    template <typename Action>
    void ForFloorAndActive(Action action);

    // Indexed by the kind's place in SideKinds, then by Direction.
    std::array<std::array<Engine::Ref<BlockCellPart>, 4>, 6> _sides;
    std::array<Engine::Ref<BlockCellPart>, 4> _diagonals;
    std::array<Engine::Ref<BlockCellPart>, 4> _rounds;
    Engine::Ref<BlockCellPart> _floor;
    std::vector<BlockCellPart*> _activeParts;
    Game::Coordinate _localCoordinate;
    std::optional<Game::Coordinate> _coordinate;
};

// Quarter turns of a yaw in degrees: the yaw in [0, 360) truncated to whole degrees, divided by 90. A yaw a hair
// below a quarter turn (float noise of a composed rotation) counts as that quarter.
int QuarterTurnsOf(float yawDegrees);

} // namespace Game
