/*
 * Keeps a grid-lock cell's square and its four side flags, and shows the outline pieces that fit
 * them. Flags are set through SetConnect, which redraws at once, so the picture follows the flags
 * after loading as well as after an edit.
 */
#include "editor/GridLockCell.h"

#include <stdexcept>

namespace StageEdit {

using Game::Direction;

// The template builds the pieces switched off, so this first pass is what makes the cell visible.
void GridLockCell::Awake() { UpdateVisualState(); }

void GridLockCell::SetCoordinate(Game::Coordinate coord) {
    _coordinate = coord;
    Transform().SetPosition({static_cast<float>(coord.I()), 0, static_cast<float>(coord.J())});
}

bool& GridLockCell::Flag(Direction dir) {
    switch (dir) {
    case Direction::Up:
        return _hasUp;
    case Direction::Right:
        return _hasRight;
    case Direction::Down:
        return _hasDown;
    case Direction::Left:
        return _hasLeft;
    }
    throw std::out_of_range("dir");
}

void GridLockCell::SetConnect(Direction dir, bool flg) {
    Flag(dir) = flg;
    UpdateVisualState();
}

// The cast lets reading and writing share Flag; the flag is only read here.
bool GridLockCell::GetConnect(Direction dir) const { return const_cast<GridLockCell*>(this)->Flag(dir); }

void GridLockCell::UpdateVisualState() {
    // Entry k is a corner: upper left, upper right, lower left, lower right. The four conditions
    // below exclude each other, so one piece per corner is on: with Up and Left set, corner 0 is
    // filled; with Left alone it gets the horizontal line.
    const bool horizontal[] = {_hasLeft, _hasRight, _hasLeft, _hasRight};
    const bool vertical[] = {_hasUp, _hasUp, _hasDown, _hasDown};
    for (std::size_t k = 0; k < _corners.size(); ++k) {
        const bool h = horizontal[k];
        const bool v = vertical[k];
        const Corner& c = _corners[k];
        for (const auto& [piece, on] : {std::pair{&c.fill, h && v}, std::pair{&c.corner, !h && !v},
                                        std::pair{&c.horizontal, h && !v}, std::pair{&c.vertical, !h && v}})
            if (*piece)
                (*piece)->SetActive(on);
    }
}

Game::Master::GridLockCellMaster GridLockCell::Serialize(Game::Coordinate offset) const {
    return {.I = _coordinate.I() - offset.I(),
            .J = _coordinate.J() - offset.J(),
            .Up = _hasUp,
            .Right = _hasRight,
            .Down = _hasDown,
            .Left = _hasLeft};
}

void GridLockCell::Deserialize(const Game::Master::GridLockCellMaster& record) {
    SetCoordinate({record.I, record.J});
    SetConnect(Direction::Up, record.Up);
    SetConnect(Direction::Right, record.Right);
    SetConnect(Direction::Down, record.Down);
    SetConnect(Direction::Left, record.Left);
}

int GridLockCell::CompareTo(const GridLockCell& other) const {
    if (_coordinate.I() != other._coordinate.I())
        return _coordinate.I() - other._coordinate.I();
    return _coordinate.J() - other._coordinate.J();
}

} // namespace StageEdit
