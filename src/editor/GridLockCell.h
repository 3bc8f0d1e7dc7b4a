#pragma once
// StageEdit::GridLockCell: one square of a locked area of the grid, at world (I, 0, J). Its four connect flags say
// which neighbours belong to the same area; the outline shows them: of each corner's four pieces exactly one is on
// (fill where both sides go on, the round corner where neither does, else the edge of the side that stops).
// Misuse: a direction outside the four throws std::out_of_range naming "dir".
#include "data/grid/Coordinate.h"
#include "data/master/LevelMaster.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace StageEdit {

class GridLockCell : public Engine::Component {
public:
    // One corner's pieces: the fill, the round corner, the edge of its horizontal side, the edge of its vertical one.
    struct Corner {
        Engine::Ref<Engine::GameObject> fill, corner, horizontal, vertical;
    };
    // Left-up, right-up, left-down, right-down.
    using Corners = std::array<Corner, 4>;

    explicit GridLockCell(Corners corners) : _corners(std::move(corners)) {}

    Game::Coordinate Coordinate() const { return _coordinate; }
    void SetCoordinate(Game::Coordinate coord);
    void SetConnect(Game::Direction dir, bool flg);
    bool GetConnect(Game::Direction dir) const;

    Game::Master::GridLockCellMaster Serialize(Game::Coordinate offset) const;
    void Deserialize(const Game::Master::GridLockCellMaster& gridLockCellMaster);
    int CompareTo(const GridLockCell& other) const;

protected:
    void Awake() override;

private:
    bool& Flag(Game::Direction dir);
    void UpdateVisualState();

    Corners _corners;
    Game::Coordinate _coordinate;
    bool _hasDown = false;
    bool _hasLeft = false;
    bool _hasRight = false;
    bool _hasUp = false;
};

} // namespace StageEdit
