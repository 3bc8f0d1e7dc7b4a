// The test player clears small stages by pointer alone, through the real pointer input: plain rooms, doors,
// decoys, locks, boxes, grid locks and pinned rooms, each in the order its gimmicks allow.
#include "control/ControlFixture.h"
#include "playtest/solver/StagePlayer.h"

namespace Testing {
namespace {

using namespace Levels;
using Game::Master::EntranceMaster;
using Game::Master::GridLockCellMaster;
using Game::Master::GridLockMaster;

// Three rooms on a 3 by 2 plot: a wide one with the front door, a tall one, and a wide one above the first.
LevelMaster Plot(std::vector<GimmickMaster> wide = {}, std::vector<GimmickMaster> tall = {},
                 std::vector<GimmickMaster> upper = {}) {
    LevelMaster level;
    level.Blocks = std::vector{
        Room({Cell(0, 0, Wall, Open, DoorOut, Wall), Cell(1, 0, Wall, Wall, Wall, Open)}, std::move(wide)),
        Room({Cell(2, 0, Open, Wall, Wall, Wall), Cell(2, 1, Wall, Wall, Open, Wall)}, std::move(tall)),
        Room({Cell(0, 1, Wall, Open, Wall, Wall), Cell(1, 1, Wall, Wall, Wall, Open)}, std::move(upper)),
    };
    level.Entrances = std::vector{EntranceMaster{.I = 0, .J = 0, .Direction = Game::Direction::Down}};
    return level;
}

class Playing : public ControlFixture {
protected:
    // Plays until the stage is cleared or stuck, at most a minute of frames.
    Playtest::StagePlayer& PlayOut(Game::Stage& stage) {
        player.emplace(*host, stage, *camera);
        player->PlayOut(*runtime, 3600);
        return *player;
    }
    std::optional<Playtest::StagePlayer> player;
};

TEST_F(Playing, ClearsPlainRoomsAndLeavesTheDecoysInTheTray) {
    LevelMaster level = Plot();
    level.FakeBlocks = std::vector{Room({Cell(0, 0), Cell(0, 1, Wall, Wall, Open, Wall)})};
    Game::Stage& stage = Play(level);
    auto& played = PlayOut(stage);
    ASSERT_EQ(played.Status(), Playtest::PlayStatus::Cleared) << played.Problem();
    EXPECT_TRUE(stage.IsAllFixed());
    EXPECT_EQ(played.Moves(), 3);
    EXPECT_FALSE(stage.BlockCollection().Blocks()[3]->IsFixed()) << "the decoy stays out";
}

TEST_F(Playing, WaitsForLocksBoxesAndGridLocksToOpen) {
    // The wide room opens after two rooms, the upper one's box after one, and the tall room's place after one.
    LevelMaster level = Plot({Lock(2)}, {}, {Box(1)});
    level.GridLocks = std::vector{
        GridLockMaster{.Cells = std::vector{GridLockCellMaster{.I = 2, .J = 0}, GridLockCellMaster{.I = 2, .J = 1}},
                       .Count = 1,
                       .Position = {2, 0, 0.5f}}};
    level.Blocks->push_back(Room({Cell(3, 0), Cell(3, 1, Wall, Wall, Open, Wall)}));
    Game::Stage& stage = Play(level);
    auto& played = PlayOut(stage);
    ASSERT_EQ(played.Status(), Playtest::PlayStatus::Cleared) << played.Problem();
    EXPECT_EQ(played.Moves(), 4);
}

TEST_F(Playing, TurnsPinnedRoomsIntoPlaceBeforeFillingAroundThem) {
    Game::Stage& stage = Play(Plot({}, {Axis(1, {2, 0, 0})}, {}));
    Game::Block& pinned = *stage.BlockCollection().Blocks()[1];
    ASSERT_FALSE(pinned.IsRotationCorrect());
    auto& played = PlayOut(stage);
    ASSERT_EQ(played.Status(), Playtest::PlayStatus::Cleared) << played.Problem();
    EXPECT_TRUE(pinned.IsRotationCorrect());
    EXPECT_GE(stage.RotationCount(), 1);
}

TEST_F(Playing, FitsTwoHalvesIntoOneSquare) {
    LevelMaster level;
    level.Blocks =
        std::vector{Room({Cell(0, 0, Wall, Open, Open, Wall, LeftUp)}),
                    Room({Cell(0, 0, Open, Wall, Wall, Open, RightDown)}), Room({Cell(1, 0, Wall, Wall, Wall, Wall)})};
    Game::Stage& stage = Play(level);
    auto& played = PlayOut(stage);
    ASSERT_EQ(played.Status(), Playtest::PlayStatus::Cleared) << played.Problem();
    EXPECT_EQ(played.Moves(), 3);
}

TEST_F(Playing, SaysSoWhenNothingCanBeDone) {
    // A room that waits for three others on a stage of two can never open.
    LevelMaster level;
    level.Blocks = std::vector{Room({Cell(0, 0)}), Room({Cell(1, 0)}, {Lock(3)})};
    Game::Stage& stage = Play(level);
    auto& played = PlayOut(stage);
    EXPECT_EQ(played.Status(), Playtest::PlayStatus::Stuck);
    EXPECT_NE(played.Problem().find("no move"), std::string::npos) << played.Problem();
    EXPECT_EQ(played.Moves(), 1);
}

} // namespace
} // namespace Testing
