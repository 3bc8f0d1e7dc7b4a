// The stage builder over level records: what it derives, and what it refuses without leaving anything behind.
#include "BoardFixture.h"
#include "board/StageBuilder.h"
#include "data/master/LevelMasterCodec.h"

namespace Testing {
namespace {

using namespace Game::Master;

// Sides are given clockwise from the top, and Round stays 0 for all cells built here.
BlockCellMaster Cell(int i, int j, int up, int right, int down, int left, int diagonal = 0) {
    return {.I = i, .J = j, .Up = up, .Right = right, .Down = down, .Left = left, .Diagonal = diagonal, .Round = 0};
}

class StageBuilding : public BoardFixture {
protected:
    // Destroyed objects can still be listed in the scene, so they are left out of the count.
    std::size_t LiveObjects() const {
        const auto& objects = Engine::SceneManager::Active().Objects();
        return static_cast<std::size_t>(
            std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->IsDestroyed(); }));
    }
    // Returns a fresh record on each call, so a test can spoil one field and start again from a
    // good level. The two real blocks share square (0, 0) as opposite halves, the lower one also
    // fills (1, 0), and the decoy stands apart at (3, 3).
    static LevelMaster TwoHalvesAndADecoy() {
        LevelMaster level;
        BlockMaster upper;
        upper.Cells = std::vector{Cell(0, 0, 1, 1, 0, 0, 1)};
        upper.BlockName = BlockNameMaster{.Name = "Kitchen", .Position = {0.5f, 0, 0.5f}, .Width = 1, .Height = 0.4f};
        upper.Gimmicks = std::vector{GimmickMaster{.Type = 3}, GimmickMaster{.Type = 0}};
        BlockMaster lower;
        lower.Cells = std::vector{Cell(0, 0, 0, 0, 1, 1, 3), Cell(1, 0, 1, 1, 1, 1)};
        lower.Gimmicks = std::vector{GimmickMaster{.Type = 1, .Param = 1, .Position = {1, 0, 0}}};
        BlockMaster decoy;
        decoy.Cells = std::vector{Cell(3, 3, 1, 1, 1, 1)};
        level.Blocks = std::vector{upper, lower};
        level.FakeBlocks = std::vector{decoy};
        // One entrance lies on the decoy's square and the other on a real one, so the test can see
        // that both kinds of block get their doors.
        level.Entrances = std::vector{EntranceMaster{.I = 3, .J = 3, .Direction = Game::Direction::Up},
                                      EntranceMaster{.I = 1, .J = 0, .Direction = Game::Direction::Right}};
        level.GridLocks = std::vector{GridLockMaster{
            .Cells = std::vector{GridLockCellMaster{.I = 1, .J = 0}}, .Count = 2, .Position = {1, 0, 0}}};
        return level;
    }
};

TEST_F(StageBuilding, DerivesTheGridFromTheRealBlocks) {
    // Goes in as encoded text, so the comparison with the record at the end also covers decoding.
    Game::Stage& stage = Game::StageBuilder::Build(Encode(TwoHalvesAndADecoy()), "1-1", true);
    const Game::Grid& grid = stage.Grid();
    // Three cells in the real blocks give two squares: the halves on (0, 0) become one undivided
    // cell, and (1, 0) is the other.
    ASSERT_EQ(grid.GridCells().size(), 2u) << "the decoy adds no cell; the halves merge into one";
    EXPECT_EQ(grid.GetGridCell({0, 0})->GetDiagonal(), Game::Diagonal::None);
    EXPECT_TRUE(grid.GetGridCell({1, 0})->HasDoor(Game::Direction::Right));
    EXPECT_TRUE(grid.GetGridCell({1, 0})->IsLock());
    const auto& blocks = stage.BlockCollection().Blocks();
    // Decoys follow the real blocks in the collection, which puts this one at index 2.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_TRUE(blocks[2]->IsFake());
    EXPECT_TRUE(blocks[2]->BlockCells()[0]->HasDoorOutside(Game::Direction::Up)) << "entrances reach decoys too";
    EXPECT_FALSE(blocks[0]->BlockNameObject()->GameObject().ActiveSelf()) << "covered by its secret name";
    EXPECT_TRUE(blocks[1]->IsLock());
    EXPECT_TRUE(stage.HasFake());
    EXPECT_EQ(stage.LevelMaster(), TwoHalvesAndADecoy());
}

TEST_F(StageBuilding, BadRecordsLeaveNothingBehind) {
    // Taken once for all the cases, so an object left by one refusal would also fail the cases
    // after it.
    const std::size_t before = LiveObjects();
    // Takes the level by value and expects Build to throw with the given words in its message, so
    // that a refusal for some other reason doesn't pass.
    auto refused = [&](LevelMaster level, const std::string& words) {
        try {
            Game::StageBuilder::Build(level, "bad", true);
            ADD_FAILURE() << "no error for " << words;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
        // Lets deferred destruction finish before the scene is counted.
        Engine::SceneManager::RunEndOfFrame();
        EXPECT_EQ(LiveObjects(), before) << words;
    };
    LevelMaster level = TwoHalvesAndADecoy();
    (*level.Blocks)[1].Gimmicks = std::vector{GimmickMaster{.Type = 6}};
    refused(level, "gimmickType 6");
    // An empty list and an absent one are separate errors: this case has a list with no cells, the
    // next has no list, and each needs its own message.
    level = TwoHalvesAndADecoy();
    (*level.Blocks)[1].Cells = std::vector<BlockCellMaster>{};
    refused(level, "at least one cell");
    level = TwoHalvesAndADecoy();
    (*level.Blocks)[0].Cells = std::nullopt;
    refused(level, "no Cells list");
    level = TwoHalvesAndADecoy();
    (*level.Blocks)[1].Cells = std::vector{Cell(0, 0, 4, 1, 1, 1)};
    refused(level, "sideType 4");
    level = TwoHalvesAndADecoy();
    level.Blocks = std::nullopt;
    refused(level, "no Blocks list");
    level = TwoHalvesAndADecoy();
    (*level.Entrances)[0].Direction = static_cast<Game::Direction>(7);
    refused(level, "direction 7");
}

} // namespace
} // namespace Testing
