// The name editor worked by mouse and keys.
#include "editor/EditorFixture.h"

namespace Testing {
namespace {

namespace M = Game::Master;
using Engine::Key;

class NameEditing : public EditorFixture {
protected:
    // Each test begins with a straight room of three cells along x, its label over the middle cell
    // at (1, 0, 0), and the name editor open. The level is loaded before the mode is entered.
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
        M::LevelMaster level;
        M::BlockMaster room;
        room.Cells = std::vector<M::BlockCellMaster>{{.I = 0, .J = 0, .Up = 1, .Right = 0, .Down = 1, .Left = 1},
                                                     {.I = 1, .J = 0, .Up = 1, .Right = 0, .Down = 1, .Left = 0},
                                                     {.I = 2, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 0}};
        room.BlockName = M::BlockNameMaster{.Name = "Hall", .Position = {1, 0, 0}, .Width = 2.75f, .Height = 0.45f};
        level.Blocks->push_back(room);
        Modes().ConvertFromMaster(level);
        Press("Name Edit");
    }
    // Fits only while the drawing has a single label; tests that add a second one go by Selected
    // instead.
    static StageEdit::BlockName* Label() { return Engine::SceneManager::FindObjectOfType<StageEdit::BlockName>(); }
};

TEST_F(NameEditing, AClickSelectsALabelADragMovesItOnATenthAndRTurnsIt) {
    Click(Square(1, 0));
    ASSERT_EQ(Modes().Names().Selected(), Label());
    // The drag begins at the label's centre, so the label should end where the pointer does,
    // rounded to tenths: 1.33 to 1.3 and 0.52 to 0.5.
    Drag({Square(1, 0), Screen({1.33f, 0, 0.52f})});
    EXPECT_NEAR(Label()->Transform().Position().x, 1.3f, 1e-4);
    EXPECT_NEAR(Label()->Transform().Position().z, 0.5f, 1e-4);
    ClickWith({Key::R}, Screen({1.3f, 0, 0.5f}));
    // 270 is -90 written as a positive angle. The next R goes back to 0, so the key swaps between
    // two positions and never reaches 180.
    EXPECT_EQ(Label()->Transform().LocalEulerAngles().y, 270.0f);
    ClickWith({Key::R}, Screen({1.3f, 0, 0.5f}));
    EXPECT_EQ(Label()->Transform().LocalEulerAngles().y, 0.0f);
    const auto level = *Modes().ConvertToMaster();
    EXPECT_NEAR((*level.Blocks)[0].BlockName->Position.x, 1.3f, 1e-4);
}

TEST_F(NameEditing, ShiftClickMakesALabelOnTheQuarterGridAndThePanelDeletesIt) {
    ClickWith({Key::Shift}, Screen({2.13f, 0, 0.62f}));
    StageEdit::BlockName* made = Modes().Names().Selected();
    ASSERT_NE(made, nullptr);
    // Rounded to the nearest quarter: 2.13 is closer to 2.25 than to 2, and 0.62 is closer to 0.5
    // than to 0.75.
    EXPECT_NEAR(made->Transform().Position().x, 2.25f, 1e-4);
    EXPECT_NEAR(made->Transform().Position().z, 0.5f, 1e-4);
    Press("Delete label");
    Frames(1);
    // The one left is the room's own label.
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<StageEdit::BlockName>().size(), 1u);
}

TEST_F(NameEditing, ANewLabelNamesARoomOfTheTableAndKeepsItThroughARebuild) {
    // This point is on the third cell of the room already named Hall, so the new label competes
    // with the old name.
    ClickWith({Key::Shift}, Screen({2.0f, 0, 0}));
    StageEdit::BlockName* made = Modes().Names().Selected();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetText(), "Living Room");
    EXPECT_EQ(made->Text()->Text(), "Living Room");
    // A mode switch rebuilds the drawing from its record; the room of the new label is named by it.
    Press("Stage Edit");
    Press("Name Edit");
    const auto level = *Modes().ConvertToMaster();
    EXPECT_EQ((*level.Blocks)[0].BlockName->Name, "Living Room");
    // After the rebuild no label may still read Hall.
    for (const StageEdit::BlockName* label : Engine::SceneManager::FindObjectsOfType<StageEdit::BlockName>())
        EXPECT_EQ(label->Text()->Text(), "Living Room");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
