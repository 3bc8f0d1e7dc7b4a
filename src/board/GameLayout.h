#pragma once
// GameLayout: centres a built stage's grid in the grid area and lays its movable blocks, shrunk, into the tray
// below: a lattice of square slots filled first-fit, each block one free slot away from every other and its doors'
// swings clear of the others', trying ever finer lattices until all fit. The order is shuffled by a seed, so a stage
// always looks the same. Rotation-axis blocks stay on the grid at their solution, turned by their starting count, and
// are fixed there.
#include "board/Block.h"
#include "board/Stage.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Game {

class GameLayout : public Engine::Component {
public:
    struct Candidate {
        float scale;
        int sizeI;
        int sizeJ;
    };
    static const std::vector<Candidate>& BlockSizeCandidates();
    static constexpr Candidate TutorialCandidate{0.9f, 11, 7};

    class BlockAreaLayout {
    public:
        // keepDoorsApart: no door swings onto another room or into another door's swing, nor past the first or
        // last row.
        BlockAreaLayout(int blockAreaSizeI, int blockAreaSizeJ, float blockScale, bool keepDoorsApart = true);
        // Lays the blocks out around the tray anchor; false, with no block moved, when one does not fit.
        bool Put(glm::vec3 center, const std::vector<Block*>& blocks);
        int Mark(int i, int j) const;
        float Scale() const { return _blockScale; }
        int SizeI() const { return _blockAreaSizeI; }
        int SizeJ() const { return _blockAreaSizeJ; }

    private:
        static constexpr int Free = 0;
        static constexpr int Margin = 1;   // next to an occupied slot
        static constexpr int Occupied = 2; // under a room
        static constexpr int Swing = 3;    // under a door that opens out of a room

        struct Shape {
            std::vector<glm::ivec2> cells;  // the slots under the room, and under its box
            std::vector<glm::ivec2> swings; // the slots its doors swing into
        };

        Shape ShapeOf(const Block& block) const;
        bool Inside(glm::ivec2 c) const;
        bool TryMark(const Shape& shape, glm::ivec2 slot);
        std::optional<Coordinate> FirstFit(const Block& block);
        glm::vec3 GetOffset(glm::vec3 center) const;
        int& At(int i, int j) {
            return _marks[static_cast<std::size_t>(i) * static_cast<std::size_t>(_blockAreaSizeJ) +
                          static_cast<std::size_t>(j)];
        }

        int _blockAreaSizeI;
        int _blockAreaSizeJ;
        float _blockScale;
        bool _keepDoorsApart;
        std::vector<int> _marks; // Free, Margin, Occupied or Swing
    };

    // Also lays the tray's card under the tray anchor, once, when the board's templates are registered.
    void SetAnchors(Engine::GameObject& gridArea, Engine::GameObject& blockArea);
    // Throws std::runtime_error "Failed to put blocks." + the stage object's name when no lattice fits.
    void Setup(Stage& stage, int seed, bool bTutorial);
    // The tray's card goes with a cleared level, so the result shows the plan alone; Setup brings it back.
    void ShowTrayCard(bool visible);
    const std::optional<BlockAreaLayout>& LastLayout() const { return _blockAreaLayout; }

private:
    Engine::Ref<Engine::GameObject> _gridArea;
    Engine::Ref<Engine::GameObject> _blockArea;
    std::optional<BlockAreaLayout> _blockAreaLayout;
    Engine::Ref<Stage> _stage;
};

} // namespace Game
