// A room of a level as a house room, and the room numbers over the drawing.
#include "editor/EditorFixture.h"
#include "editor/EditorPanel.h"
#include "editor/MyHouseFileLoader.h"
#include "editor/MyHouseLevelConverter.h"
#include "editor/StageFile.h"

namespace Testing {
namespace {

namespace M = Game::Master;
using namespace StageEdit::MyHouseLevelConverter;

// Two rooms the tests address by index. Room 0 is named, has two cells, the second of them cut,
// and carries several different side values, so a conversion that flattens them has something to
// show. Room 1 is a single cell with 1 on each side and no name.
M::LevelMaster TwoRooms() {
    M::LevelMaster level;
    M::BlockMaster first;
    first.Cells =
        std::vector<M::BlockCellMaster>{{.I = 0, .J = 0, .Up = 1, .Right = 2, .Down = 3, .Left = 6},
                                        {.I = 1, .J = 0, .Up = 0, .Right = 0, .Down = 5, .Left = 0, .Diagonal = 1}};
    first.BlockName = M::BlockNameMaster{.Name = "Hall"};
    level.Blocks->push_back(first);
    M::BlockMaster second;
    second.Cells = std::vector<M::BlockCellMaster>{{.I = 0, .J = 1, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
    level.Blocks->push_back(second);
    return level;
}

TEST(HouseRoomConversion, EverySideThatCarriesSomethingBecomesAWallAndTheLevelKeepsItsDoors) {
    const M::LevelMaster level = TwoRooms();
    const M::MyHouseBlockMaster room = ConvertLevelToMyHouseBlock(level, 0, "hall-1");
    // Any side value but 0 turns into 1: the first cell's 1, 2, 3, 6 become 1, 1, 1, 1. In the
    // second cell only Down, which was 5, is set, and the zeros stay open.
    const auto& cells = *room.Cells;
    EXPECT_EQ(std::vector<int>({cells[0].Up, cells[0].Right, cells[0].Down, cells[0].Left}),
              std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>({cells[1].Up, cells[1].Right, cells[1].Down, cells[1].Left}),
              std::vector<int>({0, 0, 1, 0}));
    EXPECT_EQ(cells[1].Diagonal, 1);
    EXPECT_EQ(room.ID, "hall-1");
    EXPECT_EQ((*level.Blocks)[0].Cells->front().Right, 2) << "the level being edited keeps its doors";
    // The nearest indices outside a level of two rooms, one on each side.
    for (int bad : {-1, 2})
        EXPECT_THROW(ConvertLevelToMyHouseBlock(level, bad, "x"), std::out_of_range);
}

// The way back takes the cells over unchanged, and the lists a house room has no content for must
// be present but empty.
TEST(HouseRoomConversion, AHouseRoomBecomesALevelOfOneRoom) {
    M::MyHouseBlockMaster room;
    room.Cells = std::vector<M::BlockCellMaster>{{.I = 0, .J = 0}, {.I = 1, .J = 0}, {.I = 2, .J = 0}};
    room.ID = "r";
    const M::LevelMaster level = ConvertMyHouseBlockToLevel(room);
    ASSERT_EQ(level.Blocks->size(), 1u);
    EXPECT_EQ((*level.Blocks)[0].Cells, room.Cells);
    EXPECT_TRUE(level.Entrances->empty());
    EXPECT_TRUE(level.FakeBlocks->empty());
    EXPECT_TRUE(level.GridLocks->empty());
}

class RoomNumbers : public EditorFixture {};

// Numbering follows the index in the level and stops at the first room without cells. With an
// empty room put in at index 1, room 0 still gets its number, the room now at index 2 gets none,
// and one error is logged.
TEST_F(RoomNumbers, EachRoomShowsItsIndexUntilARoomWithoutCellsStopsTheCount) {
    Start();
    auto& loader = *Engine::SceneManager::FindObjectOfType<StageEdit::MyHouseFileLoader>();
    M::LevelMaster level = TwoRooms();
    level.Blocks->insert(level.Blocks->begin() + 1, M::BlockMaster{});
    loader.ShowBlockNumber(TwoRooms());
    ASSERT_EQ(loader.Numbers().size(), 2u);
    EXPECT_EQ(loader.Numbers()[1]->GetText(), "1");
    // The number hangs 3 units over the room's first cell. The middle of the two cells would have
    // given x = 0.5.
    EXPECT_EQ(loader.Numbers()[0]->Transform().Position(), glm::vec3(0, 3, 0));
    loader.HideBlockNumber();
    loader.ShowBlockNumber(level);
    EXPECT_EQ(loader.Numbers().size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Block has not cell."), std::string::npos);
    errors.clear();
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

class SavingARoom : public EditorFixture {};

TEST_F(SavingARoom, GoesWithTheHousesContentAndNeverAmongTheStages) {
    const fs::path stages = folder / "Levels" / "Stages";
    fs::create_directories(stages);
    Start("Levels/Stages/stage.bytes");
    // The room is expected below this root, so it is pointed at the test's own folder before
    // anything is saved.
    Engine::Assets::SetRoot(folder);
    Modes().ConvertFromMaster(TwoRooms());
    ASSERT_TRUE(Panel().SaveHouseRoom(1, "study")) << Panel().Message();
    const fs::path saved = folder / "MyHouse" / "Rooms" / "study.bytes";
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_TRUE(fs::is_empty(stages));
    const auto room = std::get<M::MyHouseBlockMaster>(StageEdit::StageFile::ReadRoom(saved));
    // The id serves twice, as the file's name and as the ID in the record. Index 1 picks the
    // second room, hence the single cell.
    EXPECT_EQ(room.ID, "study");
    EXPECT_EQ(room.Cells->size(), 1u);
}

TEST_F(SavingARoom, RefusesAnIdThatWouldLeaveItsFolder) {
    Start("Levels/Stages/stage.bytes");
    Engine::Assets::SetRoot(folder);
    Modes().ConvertFromMaster(TwoRooms());
    for (const char* id : {"", "..", "../stage", "a/b"}) {
        EXPECT_FALSE(Panel().SaveHouseRoom(0, id)) << id;
        EXPECT_NE(Panel().Message().find("cannot name a file"), std::string::npos) << id;
    }
    // From MyHouse/Rooms the id "../stage" would lead to this file. The Rooms folder must be
    // missing as well: a refusal comes before anything is created on disk.
    EXPECT_FALSE(fs::exists(folder / "MyHouse" / "stage.bytes"));
    EXPECT_FALSE(fs::exists(folder / "MyHouse" / "Rooms"));
}

} // namespace
} // namespace Testing
