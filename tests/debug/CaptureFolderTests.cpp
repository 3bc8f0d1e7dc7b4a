/*
 * Checks how capture pictures are named, where they are kept, and how stage times and the last
 * level are read from the level list. Picture names are built from mode, level and stage, and a
 * separate step turns a name into a path inside the capture folder. That folder's place follows
 * from the data folder, which must be set first, or asking for the path throws.
 */
#include "debug/capture/CaptureFolder.h"
#include "debug/capture/DebugCaptureLevelHelper.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using namespace Game::Dev;

TEST(CaptureFolder, NamesEachPictureSoNoStageOverwritesAnother) {
    struct Case {
        GameMode mode;
        int level;
        int stage; // 0: the whole level
        const char* name;
    };
    // In the daily challenge stage 1 takes the whole level's name and suffixes begin at 2; in
    // ordinary levels stage 1 already has its own suffix.
    const Case cases[] = {
        {GameMode::Level, 3, 0, "Level_3.png"},
        {GameMode::Level, 3, 1, "Level_3_1.png"},
        {GameMode::Level, 3, 2, "Level_3_2.png"},
        {GameMode::DailyChallenge, 7, 0, "DailyChallenge_7.png"},
        {GameMode::DailyChallenge, 7, 1, "DailyChallenge_7.png"},
        {GameMode::DailyChallenge, 7, 2, "DailyChallenge_7_2.png"},
        {GameMode::DailyChallenge, 7, 3, "DailyChallenge_7_3.png"},
    };
    for (const Case& c : cases) {
        const std::string name = c.stage == 0 ? CaptureFolder::LevelFileName(c.mode, c.level)
                                              : CaptureFolder::StageFileName(c.mode, c.level, c.stage);
        EXPECT_EQ(name, c.name) << c.level << " " << c.stage;
    }
    EXPECT_EQ(CaptureFolder::LevelText(GameMode::Level, 12), "Level 12");
    EXPECT_EQ(CaptureFolder::LevelText(GameMode::DailyChallenge, 4), "Daily Challenge 4");
}

TEST(CaptureFolder, LiesBesideTheDataFolderAndKeepsEveryNameInside) {
    Platform::DataFolder::Set("/tmp/base/tool");
    EXPECT_EQ(CaptureFolder::Path(), std::filesystem::path("/tmp/base/Capture"));
    for (const char* name : {"../../etc/passwd", "..", ".", "a/b\\c", "/abs", "floor_\n.png"}) {
        const std::filesystem::path file = CaptureFolder::File(name);
        // Whatever separators or dots the name holds, the result must be a direct child of the
        // capture folder.
        EXPECT_EQ(file.parent_path(), CaptureFolder::Path()) << name;
        EXPECT_NE(file.filename(), "..");
        EXPECT_NE(file.filename(), ".");
    }
    EXPECT_EQ(CaptureFolder::File("floor_Room_Wall.png").filename(), "floor_Room_Wall.png");
    // The data folder is static state, so clearing it also keeps this path from later tests in the
    // same process.
    Platform::DataFolder::Set(std::nullopt);
    EXPECT_THROW(CaptureFolder::Path(), std::logic_error);
}

TEST(DebugCaptureLevelHelper, ReadsAMissingTimeAsZeroAndStopsAtTheListsEnd) {
    Master::LevelListMasterJson::LevelMasterJson row;
    row.Stages = {"3-1", "3-2", "3-3"};
    // One time for three stages: index 0 reads 90, while index 2 has no entry and reads 0.
    row.Times = {90};
    EXPECT_EQ(DebugCaptureLevelHelper::StageTime(row, 0), 90);
    EXPECT_EQ(DebugCaptureLevelHelper::StageTime(row, 2), 0);

    Master::LevelListMasterJson list;
    list.Levels.assign(5, row);
    // An end past the list is cut to its five rows, while an end of 2 stands.
    EXPECT_EQ(DebugCaptureLevelHelper::LastLevel({.LevelEnd = 200}, list), 5);
    EXPECT_EQ(DebugCaptureLevelHelper::LastLevel({.LevelEnd = 2}, list), 2);
    EXPECT_THROW(DebugCaptureLevelHelper::Begin({.LevelBegin = 0}), std::invalid_argument);
}

} // namespace
