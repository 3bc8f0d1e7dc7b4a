// What goes wrong is one line in the panel, and the drawing is kept.
#include "editor/EditorFixture.h"

namespace Testing {
namespace {

namespace M = Game::Master;

// Each test begins with two cells drawn in one drag, so a count of 2 means that the drawing was
// left alone.
class BadInput : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
        Drag({Square(2, 2), Square(3, 2)});
    }
    std::size_t Cells() { return Drawing().BlockCells().size(); }
};

TEST_F(BadInput, FilesThatCannotBeReadOrDecodedLeaveTheDrawing) {
    // The temporary stream closes at the end of the statement, so the file is complete before Open
    // reads it.
    std::ofstream(folder / "junk.bytes") << "not a stage";
    // A folder with a stage file's name exists but is no regular file, and gets the same message
    // as a missing one.
    fs::create_directories(folder / "folder.bytes");
    struct Case {
        fs::path file;
        std::string says;
    };
    for (const Case& c :
         {Case{folder / "missing.bytes", "is not a file"}, Case{folder / "folder.bytes", "is not a file"},
          Case{folder / "junk.bytes", "is not a stage file"}}) {
        EXPECT_FALSE(Panel().Open(c.file));
        EXPECT_NE(Panel().Message().find(c.says), std::string::npos) << Panel().Message();
        EXPECT_EQ(Cells(), 2u);
    }
}

TEST_F(BadInput, ASaveThatCannotBeWrittenLeavesTheOldFileWhole) {
    Panel().SetFile(folder / "kept.bytes");
    ASSERT_TRUE(Panel().Save());
    const std::vector<std::uint8_t> before = ReadBytes(folder / "kept.bytes");
    fs::create_directories(folder / "kept.bytes.tmp"); // where the new file would be written first
    Drag({Square(5, 5)});
    EXPECT_FALSE(Panel().Save());
    EXPECT_NE(Panel().Message().find("Cannot write"), std::string::npos) << Panel().Message();
    EXPECT_EQ(ReadBytes(folder / "kept.bytes"), before);
    // Here the parent folder is missing. Both failed saves must leave the two first cells and the
    // one drawn at (5, 5).
    Panel().SetFile(folder / "no-such-folder" / "stage.bytes");
    EXPECT_FALSE(Panel().Save());
    EXPECT_EQ(Cells(), 3u);
}

TEST_F(BadInput, GeneratorsThatGiveNothingLeaveTheDrawing) {
    EXPECT_FALSE(Panel().Generate(0, 5, 1, 3, 1));
    EXPECT_FALSE(Panel().Generate(4, 4, 3, 2, 1));
    EXPECT_EQ(Cells(), 2u);
    // A call that succeeds shows that the count can change, so the 2 above comes from the
    // refusals.
    EXPECT_TRUE(Panel().GenerateV2(6, 3));
    EXPECT_GT(Cells(), 2u);
}

TEST_F(BadInput, AStageWhoseRoomsDoNotFitTheTrayIsReportedAndTheNextRecordPlays) {
    // Sixty-four single rooms cannot share the tray.
    M::LevelMaster crowded;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            M::BlockMaster room;
            room.Cells = std::vector<M::BlockCellMaster>{{.I = i, .J = j, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
            crowded.Blocks->push_back(room);
        }
    Press("Play");
    Frames(2);
    // The fixture's own drawing must be playing first; otherwise the missing stage below would
    // prove nothing.
    ASSERT_TRUE(Modes().Player().Stage());
    Modes().ConvertFromMaster(crowded);
    Frames(3);
    EXPECT_FALSE(Modes().Player().Stage());
    EXPECT_NE(Panel().Message().find("Cannot play"), std::string::npos) << Panel().Message();
    Press("Stage Edit");
    // Counted back in the drawing mode: 8 x 8 rooms of one cell each, in place of the fixture's
    // two.
    EXPECT_EQ(Cells(), 64u) << "the drawing is the record that could not be played";
}

} // namespace
} // namespace Testing
