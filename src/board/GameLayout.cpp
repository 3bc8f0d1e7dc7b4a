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

const std::vector<GameLayout::Candidate>& GameLayout::BlockSizeCandidates() {
    static const std::vector<Candidate> candidates = {
        {0.9f, 6, 7},   {0.89f, 10, 7},  {0.84f, 11, 7},  {0.78f, 12, 8},  {0.73f, 13, 8},  {0.68f, 14, 9},
        {0.64f, 15, 9}, {0.62f, 15, 10}, {0.61f, 16, 10}, {0.57f, 17, 11}, {0.55f, 18, 11}, {0.52f, 19, 12},
    };
    return candidates;
}

GameLayout::BlockAreaLayout::BlockAreaLayout(int blockAreaSizeI, int blockAreaSizeJ, float blockScale)
    : _blockAreaSizeI(blockAreaSizeI), _blockAreaSizeJ(blockAreaSizeJ), _blockScale(blockScale),
      _marks(static_cast<std::size_t>(blockAreaSizeI * blockAreaSizeJ), 0) {}

int GameLayout::BlockAreaLayout::Mark(int i, int j) const {
    return _marks.at(static_cast<std::size_t>(i) * static_cast<std::size_t>(_blockAreaSizeJ) +
                     static_cast<std::size_t>(j));
}

bool GameLayout::BlockAreaLayout::TryMark(const Block& block, int i, int j) {
    std::vector<Coordinate> footprint;
    for (const BlockCell* cell : block.BlockCells()) {
        const glm::vec3 p = cell->LocalPosition();
        footprint.emplace_back(i + Engine::RoundToInt(p.x), j + Engine::RoundToInt(p.z));
    }
    if (block.IsBox())
        if (const auto box = block.BlockBoxCoord()) {
            int minI = std::numeric_limits<int>::max();
            int minJ = minI;
            for (Coordinate c : footprint) {
                minI = std::min(minI, c.I());
                minJ = std::min(minJ, c.J());
            }
            // A boxed block shows as its box, so it always reserves the box's 2x2 square.
            for (int di = 0; di < 2; ++di)
                for (int dj = 0; dj < 2; ++dj) {
                    const Coordinate c(minI + box->I() + di, minJ + box->J() + dj);
                    if (std::find(footprint.begin(), footprint.end(), c) == footprint.end())
                        footprint.push_back(c);
                }
        }
    for (Coordinate c : footprint)
        if (c.I() < 0 || c.I() >= _blockAreaSizeI || c.J() < 0 || c.J() >= _blockAreaSizeJ || At(c.I(), c.J()) != 0)
            return false;
    for (Coordinate c : footprint) {
        At(c.I(), c.J()) = 2;
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj) {
                const int ni = c.I() + di;
                const int nj = c.J() + dj;
                if (ni >= 0 && ni < _blockAreaSizeI && nj >= 0 && nj < _blockAreaSizeJ)
                    At(ni, nj) = std::max(At(ni, nj), 1);
            }
    }
    return true;
}

std::optional<Coordinate> GameLayout::BlockAreaLayout::FirstFit(const Block& block) {
    for (int j = 0; j < _blockAreaSizeJ; ++j)
        for (int i = 0; i < _blockAreaSizeI; ++i)
            if (TryMark(block, i, j))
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
            if (Mark(i, j) == 2) {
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
    return {center.x - s * static_cast<float>(maxI - minI + 1) / 2 + s / 2, center.y,
            center.z - s * static_cast<float>(maxJ - minJ + 1) + s / 2};
}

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
    const glm::vec3 gridPosition{p.x + 0.5f - w / 2, p.y, p.z + (8 - h) / 2 + 0.5f};
    grid.Transform().SetPosition(gridPosition);
    stage.BlockCollection().Transform().SetPosition(gridPosition);

    std::vector<Block*> blocks = stage.BlockCollection().Blocks();
    std::vector<Candidate> candidates;
    if (bTutorial) {
        if (blocks.size() >= 2)
            std::swap(blocks[0], blocks[1]);
        candidates = {TutorialCandidate};
    } else {
        Utils::Shuffle(blocks, seed);
        StableOrder(blocks, [](const Block* a, const Block* b) { return !a->IsBox() && b->IsBox(); });
        candidates = BlockSizeCandidates();
    }
    const glm::vec3 center = _blockArea->Transform().Position();
    for (const Candidate& candidate : candidates) {
        _blockAreaLayout.emplace(candidate.sizeI, candidate.sizeJ, candidate.scale);
        if (_blockAreaLayout->Put(center, blocks)) {
            Engine::Log::Info(fmt::format("Layout: Scale: {} SizeI: {}, SizeJ: {}, GridWidth: {}", candidate.scale,
                                          candidate.sizeI, candidate.sizeJ, w));
            return;
        }
    }
    throw std::runtime_error("Failed to put blocks." + stage.GameObject().Name());
}

} // namespace Game
