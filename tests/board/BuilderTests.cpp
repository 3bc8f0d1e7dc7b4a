// Bad input to the board's builders: an error that says what is wrong, and nothing half-built left behind.
#include "BoardFixture.h"
#include "board/GridCell.h"
#include "board/PrefabMap.h"

namespace Testing {
namespace {

// Builds grids, blocks and locks from small cell plans and reads the results back through the
// objects the builders return. Refusals go through a helper that counts the scene's live objects
// around a build, so an error must both name the bad value and leave the count as it was. The
// other tests check merged half cells, block position, lock counting and what a cell answers once
// its block is turned.
class Builder : public BoardFixture {
protected:
    // The scene's list can still hold objects already marked destroyed, so they are filtered out;
    // otherwise a build that cleaned up after itself would look like a leak.
    std::size_t LiveObjects() const {
        const auto& objects = Engine::SceneManager::Active().Objects();
        return static_cast<std::size_t>(
            std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->IsDestroyed(); }));
    }
    template <typename Build>
    void ExpectRefused(Build build, const std::string& words) {
        // Taken after the test's earlier builds, so a grid made on purpose belongs to the baseline
        // and only the refused build can change the count.
        const std::size_t before = LiveObjects();
        try {
            build();
            ADD_FAILURE() << "no error for " << words;
        } catch (const std::exception& e) {
            // The message only has to contain the words, so its wording around them may change.
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
        // Stands after the try block, so leftovers are reported even when no error came.
        EXPECT_EQ(LiveObjects(), before) << "something was left in the scene";
    }
};

TEST_F(Builder, RefusesWhatIsOutsideItsVocabulary) {
    MakeGrid(Plot(2, 2));
    ExpectRefused([&] { MakeBlock({}); }, "at least one cell");
    // The first cell is valid and the second is not, so a builder that creates cells while still
    // checking them would leave the first one behind.
    ExpectRefused([&] { MakeBlock({Room(0, 0), Room(1, 0, static_cast<S>(4))}); }, "sideType 4");
    ExpectRefused([&] { MakeBlock({{.I = 0, .J = 0, .Diagonal = static_cast<Game::Diagonal>(7)}}); }, "diagonal 7");
    ExpectRefused([&] { MakeBlock({{.I = 0, .J = 0, .Round = static_cast<Game::Round>(-1)}}); }, "round -1");
    ExpectRefused([&] { MakeGrid({}); }, "at least one cell");
    ExpectRefused([&] { MakeGrid(Plot(2, 1), {{0, 0, static_cast<D>(9)}}); }, "direction 9");
    // 5 converts and 6 is refused; nothing is built here, so no object count is needed.
    EXPECT_THROW(Game::BuilderHelper::CheckGimmickType(6), std::out_of_range);
    EXPECT_EQ(Game::BuilderHelper::CheckGimmickType(5), Game::GimmickType::RotationAxis);
}

TEST_F(Builder, TwoHalvesOnOneSquareMakeOneFullGridCell) {
    // Three plans give two cells: UR and DL at (0, 0) complete each other and become None, while
    // the lone UR at (1, 0) stays a half.
    Game::Grid& grid = MakeGrid({{.I = 0, .J = 0, .Diagonal = Game::Diagonal::UR},
                                 {.I = 0, .J = 0, .Diagonal = Game::Diagonal::DL},
                                 {.I = 1, .J = 0, .Diagonal = Game::Diagonal::UR}});
    ASSERT_EQ(grid.GridCells().size(), 2u);
    EXPECT_EQ(grid.GetGridCell({0, 0})->GetDiagonal(), Game::Diagonal::None);
    EXPECT_EQ(grid.GetGridCell({1, 0})->GetDiagonal(), Game::Diagonal::UR);
    EXPECT_EQ(grid.GridCells().back()->Coordinate(), Game::Coordinate(0, 0)) << "merged cells come last";
}

// A house's ground is square cells without entrances: its cells carry no shapes and no door markers, answer as
// full squares without doors, take colours, errors and locks like a stage's, and refuse a shape or a door marker
// instead of pretending to show one.
TEST_F(Builder, AHouseCellHasNoShapesNorDoorsAndRefusesThem) {
    Engine::GameObject& object = Game::PrefabMap::Create(prefabs.HouseGridCellPrefab, nullptr, glm::vec3(0));
    auto* cell = object.GetComponent<Game::GridCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(object.Transform().Find("Diagonal_UR"), nullptr);
    EXPECT_EQ(object.Transform().Find(Game::GridCell::DoorPieceName(D::Up)), nullptr);
    EXPECT_FALSE(cell->HasDoor(D::Up));
    // A wrong door on a cell without door markers is accepted quietly; only a throw would fail
    // here. Switching a door on, next, must throw.
    cell->SetError(Game::GridCell::SideType::Door, D::Up);
    EXPECT_THROW(cell->SetDoor(D::Up, true), std::logic_error);
    cell->Setup({2, 3}, Game::Diagonal::None, Game::Round::None);
    EXPECT_EQ(cell->GetDiagonal(), Game::Diagonal::None);
    EXPECT_EQ(cell->GetRound(), Game::Round::None);
    // These calls have no result to compare: the cell must simply take them without throwing, even
    // a colour override that names a half it doesn't have.
    cell->SetActiveColor(true);
    cell->SetGridColorOverride({1, 0, 0, 1}, Game::Diagonal::UR);
    cell->ResetError();
    cell->SetLockForHome(true);
    EXPECT_TRUE(cell->IsLock());
    EXPECT_THROW(cell->Setup({2, 3}, Game::Diagonal::UR, Game::Round::None), std::logic_error);
    EXPECT_THROW(cell->SeparateToDiagonal(Game::Diagonal::UR), std::logic_error);
}

TEST_F(Builder, ABlockStandsAtTheCornerOfItsCellsAndAnEntranceOverridesASide) {
    MakeGrid(Plot(3, 3));
    Game::Block& block = Game::BuilderHelper::CreateBlock(
        prefabs, {Room(1, 2), Room(2, 1, S::Wall, S::Wall, S::Wall, S::Wall)}, false, {{2, 1, D::Right}});
    EXPECT_EQ(block.Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(block.GridAreaPosition(), glm::vec3(1, 0, 1));
    EXPECT_EQ(block.BlockCells()[0]->LocalCoordinate(), Game::Coordinate(0, 1));
    EXPECT_TRUE(block.BlockCells()[1]->HasDoorOutside(D::Right));
    EXPECT_FALSE(block.BlockCells()[1]->HasWall(D::Right));
}

TEST_F(Builder, AGridLockOutlinesItsCellsAndOpensWhenEnoughBlocksAreFixed) {
    Game::Grid& grid = MakeGrid(Plot(3, 1));
    Game::GridLock& lock = Game::BuilderHelper::CreateGridLock(prefabs, grid, {{1, 0}, {2, 0}}, 2, {1.5f, 0, 0});
    EXPECT_TRUE(grid.GetGridCell({1, 0})->IsLock());
    // Counts from the end: the outlines of the two locked cells are the last children, in the
    // order the cells were listed, so this is the one at (1, 0).
    Engine::Transform& left = lock.Transform().Child(lock.Transform().ChildCount() - 2);
    EXPECT_TRUE(left.Find("RightUpFill") == nullptr || !left.Find("RightUpFill")->GameObject().ActiveSelf());
    EXPECT_TRUE(left.Find("RightUpRight")->GameObject().ActiveSelf()) << "open towards its partner";
    EXPECT_TRUE(left.Find("LeftUpCorner")->GameObject().ActiveSelf());
    // The argument is the total of fixed blocks, not a step: with 2 needed, 1 leaves 1, and 0
    // afterwards brings it back to 2.
    grid.UpdateLock(1);
    EXPECT_EQ(lock.Num(), 1);
    grid.UpdateLock(0);
    EXPECT_EQ(lock.Num(), 2);
    // At the full count the cells unlock and the grid drops the lock, so the lock reference isn't
    // read after this.
    grid.UpdateLock(2);
    EXPECT_FALSE(grid.GetGridCell({2, 0})->IsLock());
    EXPECT_TRUE(grid.GridLocks().empty());
}

TEST_F(Builder, ACellAnswersInTheWorldFrame) {
    MakeGrid(Plot(1, 1));
    Game::Block& block = MakeBlock({Room(0, 0, S::Wall, S::Wall, S::Wall, S::DoorOutside, Game::Diagonal::None)});
    Game::BlockCell& cell = *block.BlockCells()[0];
    // A quarter turn carries the door planned on the left to the top as seen in the world.
    block.SetRotation(Engine::Transform::EulerToQuat({0, 90, 0}));
    EXPECT_TRUE(cell.HasDoorOutside(D::Up));
    EXPECT_FALSE(cell.HasDoorOutside(D::Left));
    // Unfinished turns count down, not to the nearest: 179.99 degrees is still one quarter, 180 is
    // two.
    block.SetRotation(Engine::Transform::EulerToQuat({0, 179.99f, 0}));
    EXPECT_EQ(cell.RotationCount(), 1);
    block.SetRotation(Engine::Transform::EulerToQuat({0, 180, 0}));
    EXPECT_EQ(cell.RotationCount(), 2);
    EXPECT_TRUE(cell.GameObject().Transform().Find("Floor")->GameObject().ActiveSelf());
    cell.SetSide(D::Up, S::DoorInside);
    EXPECT_FALSE(cell.GameObject().Transform().Find("Floor")->GameObject().ActiveSelf()) << "the socket brings its own";
}

} // namespace
} // namespace Testing
