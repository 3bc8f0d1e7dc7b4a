// The in-level screens drawn offscreen over a small board of three rooms, as the game camera frames it, at both
// phone sizes: level-*.png beside the tests. They are the pictures to hold beside the game's reference look; the
// checks make sure each screen really reached the picture.
#include "board/BlockCollection.h"
#include "board/BoardView.h"
#include "board/BuilderHelper.h"
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/BoardTemplates.h"
#include "data/localization/LocalizationManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "ui/Screens.h"
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHardOverlay.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/tutorial/UIHintTutorial.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"

#include <fmt/format.h>
#include <memory>

namespace UiTest {
namespace {

using namespace Game::UI;
using Game::GameMode;
using S = Game::SideType;
using Plan = Game::BuilderHelper::CellPlan;

// Each test gets its own hidden GL context, renderer and board. A test adds its screens, lets time
// run, calls Shoot and then compares single points of the picture with palette colours through At.
// Shoot has to come before At, because pixels is empty until the large picture has been read back.
class LevelRender : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden({64, 64}, error);
        // Skipping leaves SetUp at once, so there is no renderer and no board, and the test body
        // does not run. GoogleTest still calls TearDown, where resetting the empty pointers does
        // nothing.
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        renderer = std::make_unique<Engine::Renderer>();
        // The template registry is reached through static calls and so outlives a test; it is
        // emptied here and again in TearDown. Registering comes before BuildBoard, which creates
        // the grid, blocks and labels from prefab addresses.
        Engine::Templates::Clear();
        Game::BoardTemplates::Register();
        BuildBoard();
    }
    void TearDown() override {
        // The renderer must go while its GL context still exists. Left to the destructor the order
        // would be the wrong way round: members die in reverse order of declaration, and _context
        // is declared after renderer.
        renderer.reset();
        _context.reset();
        Engine::Templates::Clear();
        LevelFixture::TearDown();
    }

    // Three rooms: the living room already in place, the kitchen and the hall in the tray.
    void BuildBoard() {
        Engine::GameObject& cameraObject = Scene().CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the board view's height, since an orthographic size is measured from the centre of
        // the view to its top edge.
        camera.SetOrthographicSize(Game::BoardView::Height / 2);
        camera.SetBackgroundColor(Theme::Color(Theme::Palette::Paper));
        cameraObject.Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
        cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
        Engine::GameObject& sun = Scene().CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);

        // The sides in the table below run up, right, down, left, and up leads to j + 1. Doors
        // meet in pairs: the living room's (0, 1) has an outside door up where the hall's (0, 2)
        // has an inside door down, and its (1, 1) has one on the right against the kitchen's (2,
        // 1) on the left. Sides between two cells of one room are None on both.
        const auto W = S::Wall;
        const auto N = S::None;
        std::vector<Plan> plot;
        // Twelve cells, four along i in each of three rows, with no sides given. The three rooms
        // of four cells each cover them exactly.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i)
                plot.push_back({.I = i, .J = j});
        // The one entry in the last list is the down side of cell (1, 0), where the living room
        // has its outside door.
        Game::Grid& grid = Game::BuilderHelper::CreateGrid(prefabs, plot, {{1, 0, Game::Direction::Down}});
        // The living room takes the entrance and opens into the kitchen and the hall.
        const std::vector<std::vector<Plan>> rooms = {
            {Cell(0, 0, N, N, W, W), Cell(1, 0, N, W, S::DoorOutside, N), Cell(0, 1, S::DoorOutside, N, N, W),
             Cell(1, 1, W, S::DoorOutside, N, N)},
            {Cell(2, 0, N, N, W, W), Cell(3, 0, N, W, W, N), Cell(2, 1, W, N, N, S::DoorInside),
             Cell(3, 1, W, W, N, N)},
            {Cell(0, 2, W, N, S::DoorInside, W), Cell(1, 2, W, N, W, N), Cell(2, 2, W, N, W, N),
             Cell(3, 2, W, W, W, N)},
        };
        // The names go by index with the rooms above, and so do blocks[0] and blocks[1] further
        // down; reordering one list means reordering the others.
        const char* names[] = {"Living", "Kitchen", "Hall"};
        std::vector<Game::Block*> blocks;
        for (std::size_t k = 0; k < rooms.size(); ++k) {
            Game::Block& block = Game::BuilderHelper::CreateBlock(prefabs, rooms[k], false);
            block.SetGrid(grid);
            Name(block, names[k]);
            block.SetBlockColor();
            blocks.push_back(&block);
        }
        Engine::GameObject& stageObject = Scene().CreateObject("Stage");
        stage = &stageObject.AddComponent<Game::Stage>();
        auto& collection =
            Scene().CreateObject("BlockCollection", &stageObject.Transform()).AddComponent<Game::BlockCollection>();
        // The collection is filled before the stage is set up with it, and the stage before the
        // layout.
        for (Game::Block* block : blocks)
            collection.AppendBlock(*block);
        stage->Setup(collection, grid, false, false);
        Engine::GameObject& gridArea = Scene().CreateObject("GridArea");
        gridArea.Transform().SetPosition(Game::BoardView::GridAnchor);
        Engine::GameObject& blockArea = Scene().CreateObject("BlockArea");
        blockArea.Transform().SetPosition(Game::BoardView::TrayAnchor);
        auto& layout = Scene().CreateObject("Layout").AddComponent<Game::GameLayout>();
        layout.SetAnchors(gridArea, blockArea);
        layout.Setup(*stage, 5, false);
        // The living room is moved only after the layout has run, so the layout cannot place it
        // again, and it is fixed once it is there. The other two rooms stay where the layout put
        // them.
        living = blocks[0];
        living->SetPosition(stage->CalcWorldGridAreaPosition(*living));
        living->SwitchFix(true, false);
        kitchen = blocks[1];
    }
    static Plan Cell(int i, int j, S up, S right, S down, S left) {
        return {.I = i, .J = j, .Up = up, .Right = right, .Down = down, .Left = left};
    }
    // Puts the label at the mean of the block's cell positions, so the block needs at least one
    // cell. For the hall, four cells in a row, that is midway between the second and the third.
    void Name(Game::Block& block, const char* name) {
        glm::vec3 centre(0);
        for (const Game::BlockCell* cell : block.BlockCells())
            centre += cell->Position();
        centre /= static_cast<float>(block.BlockCells().size());
        Engine::GameObject& label = Game::PrefabMap::Create(prefabs.BlockNamePrefab, &block.Transform(), centre);
        auto& blockName = *label.GetComponent<Game::BlockName>();
        blockName.Set(name);
        blockName.SetSize(1.8f, 0.45f);
        block.SetBlockName(blockName);
    }

    // Draws the same moment twice without letting time pass. The small size goes first, so the
    // large one is left set afterwards. Each file is named after its size, as in
    // level-header-540x960.png.
    void Shoot(const std::string& name) {
        for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
            // Both sizes are set before the canvases are built, so that layout and camera agree on
            // the picture being drawn.
            Engine::CanvasScreen::SetSize(screen);
            Engine::Camera::SetScreenSize(screen);
            Engine::Canvas::BuildAll();
            renderer->BeginFrame(screen);
            renderer->RenderCameras();
            // Canvases are drawn after the cameras and in sorted order, so the screens lie over
            // the board and over each other as they should.
            for (Engine::Canvas* canvas : Engine::Canvas::Sorted())
                renderer->Draw(canvas->Draw(), canvas->ScreenProjection());
            renderer->EndFrame();
            EXPECT_TRUE(renderer->Capture(fmt::format("level-{}-{}x{}.png", name, screen.x, screen.y)));
            // Only the large picture is kept, because At counts in rows of 1080 pixels.
            if (screen.x == 1080)
                pixels = renderer->ReadPixels();
        }
    }
    // The colour at a canvas point (1080 by 1920, y up) of the last large picture.
    glm::vec3 At(glm::vec2 canvas) const {
        const int x = static_cast<int>(canvas.x);
        // Rows are stored from the top while canvas points count from the bottom. The point (108,
        // 1810) falls in row 1920 - 1 - 1810 = 109, so its four bytes start at (109 * 1080 + 108)
        // * 4 = 471312. The point must lie inside the picture.
        const int y = 1920 - 1 - static_cast<int>(canvas.y);
        const std::size_t at = (static_cast<std::size_t>(y) * 1080 + x) * 4;
        return glm::vec3(pixels[at], pixels[at + 1], pixels[at + 2]) / 255.0f;
    }
    static glm::vec3 Palette(const char* hex) { return glm::vec3(Theme::Color(hex)); }

    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<std::uint8_t> pixels;
    Game::PrefabMap::Addresses prefabs;
    Game::Stage* stage = nullptr;
    Game::Block* living = nullptr;
    Game::Block* kitchen = nullptr;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

TEST_F(LevelRender, TheBasicHeaderOverTheBoard) {
    UIHeader& header = AddScreen<UIHeader>(Scene());
    header.Show(GameMode::Level, 14, false);
    header.SetupHint(1, false);
    header.GaugeView().Setup(3);
    header.GaugeView().SetSliderValue(1);
    Seconds(0.3);
    Shoot("header");
    // Distances are taken over red, green and blue from 0 to 1, so 0.08 allows about 20 steps of
    // 255 on a single channel and 0.12 about 30.
    EXPECT_LT(glm::distance(At({108, 1810}), Palette(Theme::Palette::Info)), 0.08f) << "settings";
    EXPECT_LT(glm::distance(At({920, 1760}), Palette(Theme::Palette::Orange)), 0.12f) << "hint";
}

TEST_F(LevelRender, TheTimedHeaderWithItsCountDownAndBoosters) {
    // Delivered before the header is added, so that both its building and its Show find the switch
    // set.
    Remote("timelimit", "1");
    UIHeaderV2& header = AddScreen<UIHeaderV2>(Scene());
    header.Show(GameMode::Level, 27, true, true, true, true, true);
    header.SetupHint(2, false);
    header.SetupTimeBoosterBadge(0, UITimeBoosterButton::BadgeType::Count);
    header.SetupPaint(1, UIPaintButton::BadgeType::Count);
    header.GaugeView().Setup(2);
    header.SetTime(45.2f, false);
    Seconds(0.3);
    Shoot("timed");
    EXPECT_LT(glm::distance(At({540, 1810}), Palette(Theme::Palette::Warn)), 0.08f) << "the hard level's pill";
}

TEST_F(LevelRender, TheFirstLevelsTutorial) {
    UIHeader& header = AddScreen<UIHeader>(Scene());
    header.Show(GameMode::Level, 1, false);
    header.SetupHint(0, true);
    header.GaugeView().Setup(1);
    UITutorial& tutorial = AddScreen<UITutorial>(Scene());
    Frame();
    tutorial.Show();
    tutorial.ShowMessage(VerdiloxTeamQuil::LocalizationManager::Instance().Get("TUTORIAL"));
    // The kitchen is still in the tray, so the finger travels from there to the room's place on
    // the grid. The path is given before the finger is shown and set moving.
    tutorial.SetFingerPath(kitchen->Position(), stage->CalcWorldGridAreaPosition(*kitchen));
    tutorial.ShowFinger();
    tutorial.PlayMove();
    Seconds(1.0);
    Shoot("tutorial");
    EXPECT_LT(glm::distance(At({140, 1530}), Palette(Theme::Palette::Card)), 0.05f) << "the message box";
}

TEST_F(LevelRender, TheHintTutorialLiftsTheBulbAboveTheDim) {
    UIHeader& header = AddScreen<UIHeader>(Scene());
    header.Show(GameMode::Level, 6, false);
    header.SetupHint(0, true);
    header.GaugeView().Setup(2);
    UIHintTutorial& tutorial = AddScreen<UIHintTutorial>(Scene());
    Frame();
    tutorial.ShowHintButton(header.HintButton());
    Seconds(0.8);
    Shoot("hint-tutorial");
    // The two checks need each other: the first would also pass if no dim appeared at all, the
    // second if the dim covered the bulb too. Both points are the ones the basic header test
    // samples undimmed.
    EXPECT_LT(glm::distance(At({920, 1760}), Palette(Theme::Palette::Orange)), 0.12f) << "the bulb stays bright";
    EXPECT_GT(glm::distance(At({108, 1810}), Palette(Theme::Palette::Info)), 0.15f) << "the settings are dimmed";
}

TEST_F(LevelRender, TheNoticeAndTheRotationFinger) {
    UIHeader& header = AddScreen<UIHeader>(Scene());
    header.Show(GameMode::Level, 9, false);
    header.SetupHint(0, false);
    header.GaugeView().Setup(3);
    UITutorialDialog& notice = AddScreen<UITutorialDialog>(Scene());
    UITutorialFinger& finger = AddScreen<UITutorialFinger>(Scene());
    Frame();
    // The switch arrives after the dialog was added but before it is shown, so the green checked
    // below depends on the colour being chosen at showing.
    Remote("tutcolor", "2");
    // The task is held but not waited for, because the notice must still be up when the picture is
    // taken.
    Engine::Task<> shown = notice.ShowAndHide(VerdiloxTeamQuil::LocalizationManager::Instance().Get("FAKE_NOTICE"), {});
    finger.Show(kitchen->Position());
    Seconds(0.9);
    Shoot("notice");
    EXPECT_LT(glm::distance(At({140, 1530}), Palette(Theme::Palette::Go)), 0.05f) << "the green notice";
}

TEST_F(LevelRender, TheHardLevelOverlayAtItsHeight) {
    UIHeader& header = AddScreen<UIHeader>(Scene());
    header.Show(GameMode::Level, 12, true);
    header.SetupHint(1, false);
    header.GaugeView().Setup(3);
    UIHardOverlay& overlay = AddScreen<UIHardOverlay>(Scene());
    Frame();
    overlay.Play();
    // The picture is taken 0.6 seconds into the play, with the banner up. The further 1.2 seconds
    // below make 1.8 in all, by which time the overlay must have ended and switched itself off.
    Seconds(0.6);
    Shoot("hard");
    EXPECT_LT(glm::distance(At({540, 1200}), Palette(Theme::Palette::Warn)), 0.08f) << "the banner";
    Seconds(1.2);
    EXPECT_FALSE(overlay.IsPlaying());
    EXPECT_FALSE(overlay.Transform().Find("Overlay")->GameObject().ActiveSelf()) << "nothing of it stays";
}

} // namespace
} // namespace UiTest
