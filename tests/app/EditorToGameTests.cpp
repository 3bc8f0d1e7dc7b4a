// A level drawn in the editor by mouse and keys, play-tested to the result screen, saved, and then cleared in the
// game from the level list, as a player clears it.
#include "app/EditorDrawing.h"
#include "app/GameRunFixture.h"
#include "ui/result/UIResult.h"

namespace Testing {
namespace {

using Engine::Key;

class EditorToGame : public GameRun {};

TEST_F(EditorToGame, ADrawnLevelIsPlayTestedSavedAndClearedByTheGame) {
    const fs::path file = assets / "Levels" / "Stages" / "Drawn.bytes";
    {
        // The inner scope ends the editor session before the game is started further down; what
        // passes from one to the other is the file on disk.
        EditorSession editor;
        editor.StartEditor(file);
        DrawSmallLevel(editor);
        editor.Press("Play");
        StageEdit::StageEditPlayer& player = EditorSession::Modes().Player();
        ASSERT_TRUE(player.Stage()) << player.Problem();
        editor.Frames(5);
        // The hand works on the editor's own host, stage and camera, so it is made only once the
        // play test is known to have a stage.
        Playtest::StagePlayer hand(*editor.host, *player.Stage(), *Engine::Camera::Main());
        ASSERT_EQ(hand.PlayOut(*editor.runtime, 3000), Playtest::PlayStatus::Cleared) << hand.Problem();
        editor.Frames(5);
        EXPECT_TRUE(player.Cleared());
        ASSERT_NE(Game::UI::UIResult::Instance(), nullptr);
        // Saved after the play test has moved the rooms about, so the counts below also show that
        // playing left the drawing whole.
        editor.Press("Save");
        EXPECT_TRUE(fs::exists(file)) << EditorSession::Panel().Message();
        editor.Stop();
    }
    const Game::Master::LevelMaster saved = Game::Master::DecodeLevelMaster(ReadBytes(file));
    ASSERT_EQ(saved.Blocks->size(), 4u);
    int doors = 0, halves = 0, locks = 0;
    std::string name;
    for (const auto& block : *saved.Blocks) {
        for (const auto& cell : *block.Cells) {
            // A cell adds at most one, as its two sides are joined by or: Up 2 together with Down
            // 3 still counts one door.
            doors += cell.Up == 2 || cell.Down == 3;
            halves += cell.Diagonal != 0;
        }
        for (const auto& gimmick : *block.Gimmicks)
            locks += gimmick.Type == 1;
        // Blocks without a name are passed over and the last named one wins, so the check holds
        // wherever that room lies in the list.
        if (block.BlockName)
            name = block.BlockName->Name.value_or("");
    }
    EXPECT_EQ(doors, 2);
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(name, "Living Room");

    // All five entries name the drawn stage, so level 4 loads it whichever entry that number
    // selects.
    WriteList(R"({"Levels":[
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false}]})");
    Use();
    Start("", State::LoadLevel, [] { Player().Level = 4; });
    ASSERT_TRUE(RunUntilState(State::Game));
    PlayStage();
    EXPECT_TRUE(RunUntilState(State::Result));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
