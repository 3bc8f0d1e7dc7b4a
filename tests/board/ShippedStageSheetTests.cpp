// Contact sheets of the shipped stages, solved, drawn through the real renderer from above as the game camera
// sees the board, sixteen to a sheet, for looking at the homes as a whole. Every run draws the first sheet into a
// temporary folder; to draw them all into a folder of your own:
//
//     PLIMVOKE_LEVEL_SHEETS=/tmp/sheets build/release/tests/board_tests --gtest_filter='ShippedStageSheet.*'
//
// docs/levels.md says what to look for.
#include "BoardFixture.h"
#include "board/StageBuilder.h"
#include "data/master/LevelListMasterJson.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <set>

namespace Testing {
namespace {

constexpr int Columns = 4;
constexpr int Rows = 4;
// Tile spacing also drives the camera: four tiles of 12 units make a view of 48 by 48.
constexpr float Tile = 12; // eight squares of home, the decoy area beside it and a margin
// Has to keep the same proportions as Columns by Rows, because the camera is sized from Rows alone
// and the width follows from the shape of the sheet. 2000 pixels over 48 units gives a square of
// the board about 41 pixels.
constexpr glm::ivec2 Sheet{2000, 2000};

const std::filesystem::path Assets = Testing::ShippedAssets();

// Names come back in the order the lists first mention them; the set filters out repeats, so a
// stage used by several lists is drawn once.
std::vector<std::string> ShippedStages() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const char* file :
         {"LevelList_12", "LevelList_18", "DailyChallengeLevelList_2", "DailyChallengeLevelList_3"}) {
        // A list that can't be loaded is read as an empty JSON object, so the loop goes on to the
        // next one; the test asserts afterwards that some names were found.
        const auto text = Engine::Assets::LoadText(std::string("Assets/_Game/Levels/LevelList/") + file + ".txt");
        for (const auto& row : Game::Master::LevelListMasterJson::Parse(text.value_or("{}")).Levels)
            for (const std::string& name : row.Stages)
                if (seen.insert(name).second)
                    names.push_back(name);
    }
    return names;
}

class ShippedStageSheet : public BoardFixture {
protected:
    // The renderer is made last because it needs a GL context. The skip returns from here before
    // it exists, and GoogleTest still calls TearDown, which therefore has to cope with both
    // pointers being null.
    void SetUp() override {
        BoardFixture::SetUp();
        if (const char* folder = std::getenv("PLIMVOKE_LEVEL_SHEETS")) {
            _folder = folder;
            _everySheet = true;
        } else {
            // mkdtemp overwrites the six X characters in place, hence a mutable string; the result
            // is a new folder that no parallel run shares.
            std::string pattern = (std::filesystem::temp_directory_path() / "stage-sheets-XXXXXX").string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            _folder = pattern;
            _scratch = true;
        }
        std::filesystem::create_directories(_folder);
        Engine::Assets::SetRoot(Assets);
        std::string error;
        _context = Engine::GlContext::CreateHidden(Sheet, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        _renderer = std::make_unique<Engine::Renderer>();
    }
    void TearDown() override {
        // The renderer goes before the context, since the GL objects it holds belong to that
        // context.
        _renderer.reset();
        _context.reset();
        if (_scratch)
            std::filesystem::remove_all(_folder);
        BoardFixture::TearDown();
    }

    void SetUpScene() {
        Engine::CanvasSystem::Reset();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // The orthographic size is half the height of the view: 4 x 12 / 2 = 24.
        camera.SetOrthographicSize(Rows * Tile / 2);
        camera.SetBackgroundColor({0.969f, 0.941f, 0.890f, 1});
        // In x the centre is 48 / 2 - 1.5 = 22.5, so the view runs from -1.5 to 46.5 and the first
        // column, whose origin is 0, keeps a margin on its left.
        cameraObject.Transform().SetPosition(
            {Columns * Tile / 2 - 1.5f, Game::BoardView::CameraHeight, Rows * Tile / 2 - 1.5f});
        cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
    }

    // One sheet: the stages laid out in rows from the top left, every room of the home fixed in its place.
    void Shoot(const std::vector<std::string>& names, const std::string& file) {
        SetUpScene();
        for (std::size_t k = 0; k < names.size(); ++k) {
            Game::Stage& stage = Game::StageBuilder::Build(Game::StageLoader::Load(names[k]), names[k], false);
            // Rows count down from the top: k = 5 gives column 1 and row 1, so x = 12 and z = (4 -
            // 1 - 1) x 12 = 24. A seventeenth stage would get z = -12, outside the layout, so
            // callers pass at most sixteen names.
            const glm::vec3 at{static_cast<float>(k % Columns) * Tile, 0,
                               static_cast<float>(Rows - 1 - static_cast<int>(k / Columns)) * Tile};
            // Grid and blocks are separate objects and must move by the same offset, or the rooms
            // would no longer lie on their squares.
            stage.Grid().Transform().SetPosition(at);
            stage.BlockCollection().Transform().SetPosition(at);
            for (Game::Block* block : stage.BlockCollection().Blocks()) {
                block->SetBlockColor();
                if (!block->IsFake())
                    block->SwitchFix(true, false);
            }
        }
        Frame(0.016);
        Engine::Canvas::BuildAll();
        _renderer->BeginFrame(Sheet);
        _renderer->RenderCameras();
        _renderer->EndFrame();
        EXPECT_TRUE(_renderer->Capture((_folder / file).string()));
        EXPECT_GT(std::filesystem::file_size(_folder / file), 0u) << file;
        // Replaces the scene with an empty one, so the next sheet starts without these stages,
        // camera and sun.
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("board", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("board");
    }

    std::filesystem::path _folder;
    bool _everySheet = false;

private:
    // True only when this run made the folder itself, so TearDown never deletes a folder named by
    // the environment variable.
    bool _scratch = false;
    // Declared before the renderer, so that implicit destruction too would end the renderer first.
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::Renderer> _renderer;
};

TEST_F(ShippedStageSheet, SolvedStagesAreDrawnSixteenToASheet) {
    const auto names = ShippedStages();
    ASSERT_FALSE(names.empty());
    const std::size_t end = _everySheet ? names.size() : std::min<std::size_t>(names.size(), Columns * Rows);
    // With 35 names and every sheet wanted, first takes 0, 16 and 32, and the last page holds the
    // remaining 3.
    for (std::size_t first = 0; first < end; first += Columns * Rows) {
        const auto last = std::min(names.size(), first + Columns * Rows);
        const std::vector<std::string> page(names.begin() + static_cast<std::ptrdiff_t>(first),
                                            names.begin() + static_cast<std::ptrdiff_t>(last));
        // Sheet numbers start at 1 and are padded to two digits, so the files sort in order: first
        // = 32 gives 03.
        Shoot(page, fmt::format("stages-{:02}-{}.png", first / (Columns * Rows) + 1, page.front()));
    }
}

} // namespace
} // namespace Testing
