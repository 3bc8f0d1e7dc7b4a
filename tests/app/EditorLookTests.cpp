// Pictures of the level editor drawn offscreen as the program draws it: the empty grid, a small level drawn by
// hand, its play-test and its result, and then the same stage in the game from a level list. The numbers check
// only that the paper reached the picture.
#include "app/EditorDrawing.h"
#include "app/GameRunFixture.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/devui/DevUi.h"
#include "engine/host/FrameDrawer.h"
#include "engine/render/GlContext.h"

namespace Testing {
namespace {

// The size for pictures of the game; the editor's pictures use EditorSession::ScreenSize.
constexpr glm::ivec2 GameScreen{540, 960};

class EditorLook : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden(EditorSession::ScreenSize, error);
        // Without a context the test is skipped, not failed. TearDown still runs then, with both
        // pointers empty, which reset accepts.
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        // Made only once the context exists, as drawing needs it.
        _drawer = std::make_unique<Engine::FrameDrawer>();
        onDraw = [this] { _drawer->Draw(GameScreen); };
    }
    void TearDown() override {
        // The order matters: the game stops first because onDraw uses the drawer, and the drawer
        // goes before the context it draws with.
        Stop();
        _drawer.reset();
        _context.reset();
        GameRun::TearDown();
    }
    bool Capture(Engine::HeadlessHost& on, Engine::Runtime& frames, const std::string& name) {
        // Drawing is on for this one frame only, so the many frames between pictures cost no
        // rendering.
        on.SetDraws(true);
        frames.RunFrames(1);
        on.SetDraws(false);
        return _drawer->Renderer().Capture(name);
    }
    glm::ivec4 Pixel(int x, int y, int width) const {
        const std::vector<std::uint8_t> pixels = _drawer->Renderer().ReadPixels();
        // Four bytes per pixel, row after row: x 3, y 2 in a picture 10 wide starts at byte (2 *
        // 10 + 3) * 4 = 92. The width must be that of the picture last drawn.
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
};

TEST_F(EditorLook, FromAnEmptyGridToAStageInALevelList) {
    const fs::path file = assets / "Levels" / "Stages" / "Drawn.bytes";
    {
        // The block ends the editor session before the game starts below.
        EditorSession editor;
        Engine::FrameSteps steps;
        steps.draw = [this] { _drawer->Draw(EditorSession::ScreenSize, Engine::DevUi::DrawOver); };
        editor.StartEditor(file, std::move(steps), Engine::Fonts::Face("Comfortaa").Path());
        editor.Frames(2);
        EXPECT_TRUE(Capture(*editor.host, *editor.runtime, "editor-1-empty-1280x800.png"));
        // Below the decoys' quadrant, in the middle of a square, lies bare paper.
        const glm::ivec2 paper(EditorSession::Square(12, -2));
        // Rows of the picture run opposite to the screen's y, hence the flip: in a picture 800
        // high, y 100 is row 699.
        EXPECT_EQ(Pixel(paper.x, EditorSession::ScreenSize.y - 1 - paper.y, EditorSession::ScreenSize.x),
                  glm::ivec4(0xF7, 0xF0, 0xE3, 0xFF));
        DrawSmallLevel(editor);
        editor.host->Move(EditorSession::Square(3, 5));
        editor.Frames(2);
        EXPECT_TRUE(Capture(*editor.host, *editor.runtime, "editor-2-drawn-1280x800.png"));
        editor.Press("Name Edit");
        EXPECT_TRUE(Capture(*editor.host, *editor.runtime, "editor-3-names-1280x800.png"));
        editor.Press("Play");
        editor.Frames(5);
        EXPECT_TRUE(Capture(*editor.host, *editor.runtime, "editor-4-play-1280x800.png"));
        StageEdit::StageEditPlayer& player = EditorSession::Modes().Player();
        ASSERT_TRUE(player.Stage()) << player.Problem();
        Playtest::StagePlayer hand(*editor.host, *player.Stage(), *Engine::Camera::Main());
        // The stage has to be played to a win, or there would be no result to picture afterwards.
        ASSERT_EQ(hand.PlayOut(*editor.runtime, 3000), Playtest::PlayStatus::Cleared) << hand.Problem();
        editor.Frames(60);
        EXPECT_TRUE(Capture(*editor.host, *editor.runtime, "editor-5-result-1280x800.png"));
        // Writes the stage to the file given to StartEditor, which the level list below names as
        // Drawn.
        editor.Press("Save");
        editor.Stop();
    }
    WriteList(R"({"Levels":[
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false},
        {"Stage":"Drawn","Stages":["Drawn"],"Times":[60],"IsHard":false}]})");
    Use();
    // The list repeats the drawn stage five times, so level 4 meets it whether entries are counted
    // from 0 or from 1.
    Start("", State::LoadLevel, [] { Player().Level = 4; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(40);
    EXPECT_TRUE(Capture(*host, *runtime, "editor-6-in-the-game-540x960.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
