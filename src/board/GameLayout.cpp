/*
 * Places a stage on the screen: the grid and its blocks' collection in the upper band, the loose
 * blocks in a tray below. Setup orders the blocks, then tries lattices from coarse to fine until
 * one holds them all. For each try a fresh BlockAreaLayout gives every block the first free slot,
 * marking squares as it goes, and moves the blocks only when all have one. Blocks with a rotation
 * axis take no tray space. SetAnchors must have run before Setup, which reads both anchors.
 */
#include "board/GameLayout.h"

#include "board/BoardView.h"
#include "board/PrefabMap.h"
#include "board/StableOrder.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Templates.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Game {

// Scale, then squares along i and j. The order matters, as Setup keeps the first entry that works:
// scales fall while lattices grow, so blocks are shown as large as the tray allows. Scale times
// size stays within about 9.9 by 6.3 units, for example 0.55 * 18 = 9.9 and 0.9 * 7 = 6.3.
const std::vector<GameLayout::Candidate>& GameLayout::BlockSizeCandidates() {
    static const std::vector<Candidate> candidates = {
        {0.9f, 6, 7},   {0.89f, 10, 7},  {0.84f, 11, 7},  {0.78f, 12, 8},  {0.73f, 13, 8},  {0.68f, 14, 9},
        {0.64f, 15, 9}, {0.62f, 15, 10}, {0.61f, 16, 10}, {0.57f, 17, 11}, {0.55f, 18, 11}, {0.52f, 19, 12},
    };
    return candidates;
}

GameLayout::BlockAreaLayout::BlockAreaLayout(int blockAreaSizeI, int blockAreaSizeJ, float blockScale,
                                             bool keepDoorsApart)
    : _blockAreaSizeI(blockAreaSizeI), _blockAreaSizeJ(blockAreaSizeJ), _blockScale(blockScale),
      _keepDoorsApart(keepDoorsApart), _marks(static_cast<std::size_t>(blockAreaSizeI * blockAreaSizeJ), 0) {}

// The lattice is stored flat, one run of j after another: on a 6 by 7 lattice (2, 3) is entry 2 *
// 7 + 3 = 17. Both indices must be in range, since a j of 7 would read the next run; TryMark tests
// Inside first.
int GameLayout::BlockAreaLayout::Mark(int i, int j) const {
    return _marks.at(static_cast<std::size_t>(i) * static_cast<std::size_t>(_blockAreaSizeJ) +
                     static_cast<std::size_t>(j));
}

// What a block takes of the lattice, as offsets from its slot. A boxed block shows as its box, so it always
// reserves the box's 2x2 square. Outside doors and entrances swing out of the room by up to a cell; in the tray a
// block is never turned, so its cells' own sides are the lattice's directions.
GameLayout::BlockAreaLayout::Shape GameLayout::BlockAreaLayout::ShapeOf(const Block& block) const {
    Shape shape;
    for (const BlockCell* cell : block.BlockCells()) {
        const glm::vec3 p = cell->LocalPosition();
        shape.cells.emplace_back(Engine::RoundToInt(p.x), Engine::RoundToInt(p.z));
    }
    // Counts the real cells before box squares are appended. Up to this number, shape.cells[k] and
    // BlockCells()[k] are the same cell, which the door loop relies on.
    const std::size_t own = shape.cells.size();
    auto add = [](std::vector<glm::ivec2>& to, glm::ivec2 c) {
        if (std::ranges::find(to, c) == to.end())
            to.push_back(c);
    };
    if (block.IsBox())
        if (const auto box = block.BlockBoxCoord()) {
            // The box coordinate counts from the block's lowest corner. Cells (0, 0) and (1, 0)
            // with the box at (0, 0) gain (0, 1) and (1, 1); the two squares already there are not
            // added twice.
            glm::ivec2 least(std::numeric_limits<int>::max());
            for (glm::ivec2 c : shape.cells)
                least = glm::min(least, c);
            for (int di = 0; di < 2; ++di)
                for (int dj = 0; dj < 2; ++dj)
                    add(shape.cells, least + glm::ivec2(box->I() + di, box->J() + dj));
        }
    // Without keepDoorsApart the loop ends at once and the shape has no swings.
    for (std::size_t k = 0; _keepDoorsApart && k < own; ++k) {
        const BlockCell& cell = *block.BlockCells()[k];
        for (Direction dir : DirectionUtils::Directions)
            if (const SideType side = cell.LocalSideType(dir); side == SideType::DoorOutside ||
                                                               side == SideType::EntranceInsideL ||
                                                               side == SideType::EntranceInsideR) {
                // A door opening onto a square the shape already reserves needs no swing of its
                // own.
                const Coordinate out = Coordinate(shape.cells[k].x, shape.cells[k].y).GetNeighbor(dir);
                if (std::ranges::find(shape.cells, glm::ivec2(out.I(), out.J())) == shape.cells.end())
                    add(shape.swings, {out.I(), out.J()});
            }
    }
    return shape;
}

bool GameLayout::BlockAreaLayout::Inside(glm::ivec2 c) const {
    return c.x >= 0 && c.x < _blockAreaSizeI && c.y >= 0 && c.y < _blockAreaSizeJ;
}

// Tests everything before it marks anything, so a refused slot leaves the lattice as it was and
// FirstFit can go on to the next one. Cells need a Free square, not merely a Margin, which keeps
// at least one square between rooms, diagonals included.
bool GameLayout::BlockAreaLayout::TryMark(const Shape& shape, glm::ivec2 slot) {
    for (glm::ivec2 c : shape.cells)
        if (!Inside(slot + c) || At(slot.x + c.x, slot.y + c.y) != Free)
            return false;
    // A swing may reach into another room's margin, never onto a room or into another swing, and never past the
    // lattice's first or last row (the tray's card ends there); the card is wider than any lattice, so a swing may
    // reach past a side.
    for (glm::ivec2 c : shape.swings) {
        const glm::ivec2 at = slot + c;
        if (at.y < 0 || at.y >= _blockAreaSizeJ)
            return false;
        if (Inside(at) && At(at.x, at.y) > Margin)
            return false;
    }
    for (glm::ivec2 c : shape.cells) {
        At(slot.x + c.x, slot.y + c.y) = Occupied;
        // A cell at (2, 2) turns the free squares from (1, 1) to (3, 3) into margin. Taking the
        // maximum keeps stronger marks, such as the block's own cells, from being lowered.
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
                if (const glm::ivec2 n = slot + c + glm::ivec2(di, dj); Inside(n))
                    At(n.x, n.y) = std::max(At(n.x, n.y), Margin);
    }
    // Comes after the margins so that the swing replaces them; parts past a side have no square to
    // mark.
    for (glm::ivec2 c : shape.swings)
        if (Inside(slot + c))
            At(slot.x + c.x, slot.y + c.y) = Swing;
    return true;
}

// Fills along i first, then moves to the next j. A slot that is returned is already marked, so
// asking twice for one block would reserve two places.
std::optional<Coordinate> GameLayout::BlockAreaLayout::FirstFit(const Block& block) {
    const Shape shape = ShapeOf(block);
    for (int j = 0; j < _blockAreaSizeJ; ++j)
        for (int i = 0; i < _blockAreaSizeI; ++i)
            if (TryMark(shape, {i, j}))
                return Coordinate(i, j);
    return std::nullopt;
}

glm::vec3 GameLayout::BlockAreaLayout::GetOffset(glm::vec3 center) const {
    int minI = std::numeric_limits<int>::max();
    int maxI = std::numeric_limits<int>::min();
    int minJ = minI;
    int maxJ = maxI;
    bool any = false;
    for (int i = 0; i < _blockAreaSizeI; ++i)
        for (int j = 0; j < _blockAreaSizeJ; ++j)
            if (Mark(i, j) >= Occupied) {
                any = true;
                minI = std::min(minI, i);
                maxI = std::max(maxI, i);
                minJ = std::min(minJ, j);
                maxJ = std::max(maxJ, j);
            }
    // With nothing in the tray there is nothing to centre; the lattice starts at the anchor.
    if (!any)
        return center;
    const float s = _blockScale;
    // Centres the used squares along x and hangs them below the anchor along z. At scale 0.5 with
    // i 0 to 3 and j 0 to 1 used and the anchor at 0, x is -1 + 0.25 = -0.75 and z is -1 + 0.25 =
    // -0.75: columns run from -0.75 to 0.75 and the upper edge lies at 0.
    return {center.x - s * static_cast<float>(maxI - minI + 1) / 2 + s / 2, center.y,
            center.z - s * static_cast<float>(maxJ - minJ + 1) + s / 2};
}

// Slots are collected first and blocks moved afterwards, so a false result has moved or turned no
// block. The marks of the failed try remain, so each try needs a new layout.
bool GameLayout::BlockAreaLayout::Put(glm::vec3 center, const std::vector<Block*>& blocks) {
    std::vector<Block*> axisBlocks;
    std::vector<std::pair<Block*, Coordinate>> trayBlocks;
    for (Block* block : blocks) {
        if (block->HasRotationAxis()) {
            axisBlocks.push_back(block);
            continue;
        }
        const auto slot = FirstFit(*block);
        if (!slot)
            return false;
        trayBlocks.emplace_back(block, *slot);
    }
    const glm::vec3 offset = GetOffset(center);
    for (const auto& [block, slot] : trayBlocks)
        block->SetToBlockArea({offset.x + _blockScale * static_cast<float>(slot.I()), 0,
                               offset.z + _blockScale * static_cast<float>(slot.J())},
                              glm::vec3(_blockScale));
    for (Block* block : axisBlocks) {
        block->Rotate(block->BlockRotationAxis()->DefaultRotateCount());
        block->SwitchFix(true, false);
    }
    return true;
}

void GameLayout::SetAnchors(Engine::GameObject& gridArea, Engine::GameObject& blockArea) {
    _gridArea = gridArea;
    _blockArea = blockArea;
    const PrefabMap::Addresses& prefabs = PrefabMap::Current();
    // Looking the card up by name keeps a second call from adding another; the name given below is
    // also what ShowTrayCard searches for.
    if (!blockArea.Transform().Find("TrayCard") && Engine::Templates::Exists(prefabs.TrayCard))
        PrefabMap::Create(prefabs.TrayCard, &blockArea.Transform(),
                          blockArea.Transform().Position() + BoardView::TrayCardCentre)
            .SetName("TrayCard");
}

void GameLayout::ShowTrayCard(bool visible) {
    if (Engine::GameObject* area = _blockArea.Get())
        if (Engine::Transform* card = area->Transform().Find("TrayCard"))
            card->GameObject().SetActive(visible);
}

void GameLayout::Setup(Stage& stage, int seed, bool bTutorial) {
    ShowTrayCard(true);
    _stage = stage;
    Game::Grid& grid = stage.Grid();
    const float w = grid.Width();
    const float h = grid.Height();
    const glm::vec3 p = _gridArea->Transform().Position();
    // Cell centres lie on whole numbers, hence the halves. A 6 by 6 grid starting at (0, 0) gets x
    // from -2.5 to 2.5 around the anchor and z from 1.5 to 6.5 above it, the middle of the 8 unit
    // band.
    const glm::vec3 gridPosition{p.x + 0.5f - w / 2, p.y, p.z + (8 - h) / 2 + 0.5f};
    grid.Transform().SetPosition(gridPosition);
    // The collection shares the grid's position, so equal local coordinates mean the same square
    // in both.
    stage.BlockCollection().Transform().SetPosition(gridPosition);

    // A copy, so the reordering below leaves the collection's own list alone.
    std::vector<Block*> blocks = stage.BlockCollection().Blocks();
    std::vector<Candidate> candidates;
    if (bTutorial) {
        if (blocks.size() >= 2)
            std::swap(blocks[0], blocks[1]);
        candidates = {TutorialCandidate};
    } else {
        Utils::Shuffle(blocks, seed);
        // Blocks without a box go first and so get the earlier slots. This has to follow the
        // shuffle, which would mix the two groups again.
        StableOrder(blocks, [](const Block* a, const Block* b) { return !a->IsBox() && b->IsBox(); });
        candidates = BlockSizeCandidates();
    }
    const glm::vec3 center = _blockArea->Transform().Position();
    // Rooms keep their doors' swings apart, down to the last lattice but one; rather than shrink every room to the
    // finest lattice for that, a crowded tray lets the doors come close and tries every lattice again.
    const std::size_t apart = candidates.size() > 1 ? candidates.size() - 1 : candidates.size();
    // With the 12 standard lattices this makes 11 tries with doors apart, then 12 without. Room
    // for the doors wins over size: a fit at 0.55 with doors apart is taken even if 0.78 would do
    // with doors close. The tutorial's single lattice is tried both ways.
    for (bool keepDoorsApart : {true, false})
        for (std::size_t k = 0; k < (keepDoorsApart ? apart : candidates.size()); ++k) {
            const Candidate& candidate = candidates[k];
            _blockAreaLayout.emplace(candidate.sizeI, candidate.sizeJ, candidate.scale, keepDoorsApart);
            if (_blockAreaLayout->Put(center, blocks)) {
                Engine::Log::Info(fmt::format("Layout: Scale: {} SizeI: {}, SizeJ: {}, GridWidth: {}", candidate.scale,
                                              candidate.sizeI, candidate.sizeJ, w));
                return;
            }
        }
    throw std::runtime_error("Failed to put blocks." + stage.GameObject().Name());
}

} // namespace Game
