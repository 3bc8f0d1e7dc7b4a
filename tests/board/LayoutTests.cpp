// The tray and grid layout: where a stage's blocks rest before play, and the lattice rules behind it.
#include "BoardFixture.h"
#include "board/BoardView.h"
#include "board/GameLayout.h"

namespace Testing {
namespace {

class Layout : public BoardFixture {
protected:
    static std::vector<CellPlan> Square(int i, int j) {
        return {Room(i, j, S::None, S::None), Room(i + 1, j, S::None, S::Wall, S::Wall, S::None),
                Room(i, j + 1, S::Wall, S::None, S::None, S::Wall),
                Room(i + 1, j + 1, S::Wall, S::Wall, S::None, S::None)};
    }
};

TEST_F(Layout, ThreeSquaresRestAtTheirSlotsAndTheGridCentresOnItsAnchor) {
    MakeGrid(Plot(5, 4));
    MakeBlock(Square(0, 0));
    MakeBlock(Square(2, 0));
    MakeBlock(Square(0, 2));
    Game::Stage& stage = MakeStage();
    const glm::vec3 tray{0, 0, -1.8f};
    MakeLayout(glm::vec3(0), tray).Setup(stage, 7, false);
    EXPECT_EQ(stage.Grid().Transform().Position(), glm::vec3(-2, 0, 2.5f));
    EXPECT_EQ(stage.Grid().ConvertToWorldPosition({4, 3}), glm::vec3(2, 0, 5.5f));
    std::vector<glm::vec2> slots;
    for (Game::Block* block : blocks) {
        EXPECT_EQ(block->Transform().LocalScale(), glm::vec3(0.9f));
        const glm::vec3 p = block->Position() - tray;
        slots.emplace_back(p.x, p.z);
    }
    std::sort(slots.begin(), slots.end(), [](glm::vec2 a, glm::vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const std::vector<glm::vec2> expected = {{-1.8f, -4.05f}, {0.9f, -4.05f}, {-1.8f, -1.35f}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(slots[k].x, expected[k].x, 1e-5f);
        EXPECT_NEAR(slots[k].y, expected[k].y, 1e-5f);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Layout: Scale: 0.9 SizeI: 6, SizeJ: 7, GridWidth: 5"), 1);
}

TEST_F(Layout, TheSameSeedGivesTheSameTray) {
    auto trayOf = [this](int seed) {
        SetUp();
        MakeGrid(Plot(6, 1));
        for (int i = 0; i < 6; ++i)
            MakeBlock({Room(i, 0)});
        Game::Stage& stage = MakeStage();
        MakeLayout(glm::vec3(0), {0, 0, -2}).Setup(stage, seed, false);
        std::vector<glm::vec3> tray;
        for (Game::Block* block : blocks)
            tray.push_back(block->Position());
        TearDown();
        return tray;
    };
    EXPECT_EQ(trayOf(3), trayOf(3));
    EXPECT_NE(trayOf(3), trayOf(4));
}

TEST_F(Layout, BlocksKeepOneFreeSlotBetweenThemAndBoxesReserveTheirSquare) {
    Game::GameLayout::BlockAreaLayout lattice(6, 7, 0.9f);
    MakeGrid(Plot(2, 1));
    Game::Block& one = MakeBlock({Room(0, 0)});
    ASSERT_TRUE(lattice.Put({0, 0, 0}, {&one}));
    EXPECT_EQ(lattice.Mark(0, 0), 2);
    for (auto [i, j] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(lattice.Mark(i, j), 1);
    EXPECT_EQ(lattice.Mark(2, 0), 0);

    Game::GameLayout::BlockAreaLayout boxes(6, 7, 0.9f);
    Game::Block& boxed = MakeBlock({Room(1, 0)});
    Engine::GameObject& view =
        Game::PrefabMap::Create(prefabs.BlockBoxPrefab, &boxed.Transform(), boxed.CalculateBlockBoxPosition());
    boxed.SetBox(1, *view.GetComponent<Game::BlockBox>());
    ASSERT_TRUE(boxes.Put({0, 0, 0}, {&boxed}));
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(boxes.Mark(i, j), 2) << "a boxed single cell still takes its box's 2x2 square";
}

TEST_F(Layout, DoorsSwingIntoNoOtherRoomNorSwingAndNotPastTheFirstOrLastRow) {
    Game::GameLayout::BlockAreaLayout lattice(6, 7, 0.9f);
    MakeGrid(Plot(3, 1));
    // A door at the bottom keeps its room off the first row; its swing is the slot below.
    Game::Block& down = MakeBlock({Room(0, 0, S::Wall, S::Wall, S::DoorOutside)});
    // A door on the right swings into the margin of the first room, and its room goes where that swing is clear.
    Game::Block& right = MakeBlock({Room(1, 0, S::Wall, S::DoorOutside)});
    // A door on the left would swing into the first room's swing beside it, so its room moves on.
    Game::Block& left = MakeBlock({Room(2, 0, S::Wall, S::Wall, S::Wall, S::EntranceInsideL)});
    ASSERT_TRUE(lattice.Put({0, 0, 0}, {&down, &right, &left}));
    EXPECT_EQ(lattice.Mark(0, 1), 2);
    EXPECT_EQ(lattice.Mark(0, 0), 3);
    EXPECT_EQ(lattice.Mark(2, 0), 2) << "beside the first room's margin, swinging into the free slot";
    EXPECT_EQ(lattice.Mark(3, 0), 3);
    EXPECT_EQ(lattice.Mark(5, 0), 2) << "its swing at (4, 0) is clear of the others";
    EXPECT_EQ(lattice.Mark(4, 0), 3);

    // Without room to keep them apart, a door may swing anywhere, as before.
    Game::GameLayout::BlockAreaLayout blind(6, 7, 0.9f, false);
    ASSERT_TRUE(blind.Put({0, 0, 0}, {&down}));
    EXPECT_EQ(blind.Mark(0, 0), 2);
}

TEST_F(Layout, AStageOfOnlyRotationAxisBlocksFitsAtOnceAndFixesThem) {
    MakeGrid(Plot(2, 1));
    Game::Block& block = MakeBlock({Room(0, 0, S::Wall, S::None), Room(1, 0, S::Wall, S::Wall, S::Wall, S::None)});
    Game::PrefabMap::Create(prefabs.BlockRotationAxis, &block.Transform(), {0.5f, 0, 0})
        .GetComponent<Game::BlockRotationAxis>()
        ->Setup(1);
    block.SetRotationAxis();
    Game::Stage& stage = MakeStage();
    MakeLayout(glm::vec3(0), {0, 0, -2}).Setup(stage, 1, false);
    EXPECT_TRUE(block.IsFixed());
    EXPECT_EQ(block.IBlockCells()[0]->RotationCount(), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Layout: Scale: 0.9 SizeI: 6, SizeJ: 7, GridWidth: 2"), 1);
}

TEST_F(Layout, TooManyBlocksForEveryLatticeIsAnError) {
    MakeGrid(Plot(1, 1));
    for (int k = 0; k < 61; ++k) // a 19 x 12 lattice holds 10 x 6 single cells
        MakeBlock({Room(0, 0)});
    Game::Stage& stage = MakeStage();
    try {
        MakeLayout(glm::vec3(0), {0, 0, -2}).Setup(stage, 1, false);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to put blocks.Stage");
    }
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(Layout, TheLargestGridAndTrayWithTheirDoorsStayClearOfHeaderAndBanner) {
    namespace V = Game::BoardView;
    MakeGrid(Plot(9, 8)); // the widest and deepest plot the band takes
    for (int k = 0; k < 60; ++k)
        MakeBlock({Room(0, 0)}); // fills the finest lattice, 19 x 12 at 0.52
    Game::Stage& stage = MakeStage();
    MakeLayout(V::GridAnchor, V::TrayAnchor).Setup(stage, 1, false);
    ASSERT_EQ(std::count(lines.begin(), lines.end(), "Layout: Scale: 0.52 SizeI: 19, SizeJ: 12, GridWidth: 9"), 1);
    float top = -1e9f;
    float bottom = 1e9f;
    float side = 0;
    for (const Game::GridCell* cell : stage.Grid().GridCells()) {
        top = std::max(top, cell->Transform().Position().z + 0.5f);
        side = std::max(side, std::abs(cell->Transform().Position().x) + 0.5f);
    }
    // A room's door swings half a square out of it, so the lowest doors must clear the banner too.
    constexpr float HalfSquareAndDoor = 0.52f;
    for (const Game::Block* block : stage.BlockCollection().Blocks()) {
        bottom = std::min(bottom, block->Position().z - HalfSquareAndDoor);
        side = std::max(side, std::abs(block->Position().x) + 0.26f);
    }
    EXPECT_LE(top, V::Height / 2 - V::HeaderDepth);
    EXPECT_GE(bottom, -V::Height / 2 + V::BannerDepth);
    EXPECT_LE(side, V::Width / 2);
}

} // namespace
} // namespace Testing
