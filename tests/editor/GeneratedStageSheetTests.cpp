// A contact sheet of generated stages, solved, drawn through the real renderer from above as the game camera sees
// the board (generated-stages*.png in the working folder), for looking at beside the
// game's reference. Each stage is shifted to the origin and then moved to its own tile of the sheet.
#include "GeneratorFixture.h"
#include "board/BoardView.h"
#include "editor/generate/StageGenerator.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>

namespace Testing {
namespace {

constexpr int Columns = 3;
constexpr int Rows = 4;
// Stages stand 10 units apart, so the sheet is 30 by 40 units. Its 1500 by 2000 pixels keep the
// same 3 to 4 shape; changing Columns, Rows or Tile calls for a matching change of Sheet.
constexpr float Tile = 10;
constexpr glm::ivec2 Sheet{1500, 2000};

class GeneratedStageSheet : public GeneratorFixture {
protected:
    void SetUp() override {
        GeneratorFixture::SetUp();
        std::string error;
        // The context has to exist before the renderer is made. When there is none, the test is
        // skipped with both pointers null, and TearDown, which googletest still runs, resets them
        // without harm.
        _context = Engine::GlContext::CreateHidden(Sheet, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        _renderer = std::make_unique<Engine::Renderer>();
        Engine::CanvasSystem::Reset();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(Rows * Tile / 2);
        camera.SetBackgroundColor({0.969f, 0.941f, 0.890f, 1});
        // The middle of the 30 by 40 area is (15, 20). Aiming at (13.5, 18.5) instead leaves a
        // margin before the first column and below the last row, whose stages begin right at the
        // edge of their tiles.
        cameraObject.Transform().SetPosition(
            {Columns * Tile / 2 - 1.5f, Game::BoardView::CameraHeight, Rows * Tile / 2 - 1.5f});
        cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
    }
    void TearDown() override {
        // The reverse of SetUp: the renderer goes while the context it was made under still
        // exists.
        _renderer.reset();
        _context.reset();
        GeneratorFixture::TearDown();
    }

    // Twelve stages from consecutive seeds, laid out in rows from the top left, every room fixed in its place.
    void Shoot(const std::string& name, const std::function<std::optional<LevelMaster>(std::uint32_t)>& make) {
        int placed = 0;
        // The seed moves on with each attempt but placed only with a stage that was drawn, so a
        // failed seed leaves no empty tile. Nothing else ends the loop: make has to succeed for
        // twelve seeds in the end.
        for (std::uint32_t seed = 1; placed < Columns * Rows; ++seed) {
            std::optional<LevelMaster> level = make(seed);
            // Taken before the stage is built, so that a generator's complaints are dropped while
            // those of the builder stay in the list.
            TakeErrors();
            if (!level || level->Blocks->empty())
                continue;
            StageEdit::ShiftToOrigin(*level);
            const int i = (placed % Columns) * static_cast<int>(Tile);
            // J grows up the picture, so the first row gets the highest J. The fifth stage, placed
            // 4, is in column 1 of row 1 and moves by i = 10, j = (4 - 1 - 1) * 10 = 20.
            const int j = (Rows - 1 - placed / Columns) * static_cast<int>(Tile);
            for (BlockMaster& block : *level->Blocks)
                for (BlockCellMaster& c : *block.Cells) {
                    c.I += i;
                    c.J += j;
                }
            Game::Stage& stage = Game::StageBuilder::Build(*level, "generated", false);
            for (Game::Block* block : stage.BlockCollection().Blocks()) {
                block->SetBlockColor();
                block->SwitchFix(true, false);
            }
            ++placed;
        }
        Frame(0.016);
        Engine::Canvas::BuildAll();
        _renderer->BeginFrame(Sheet);
        _renderer->RenderCameras();
        _renderer->EndFrame();
        // The one check made here is that the picture was taken; whether the stages look right is
        // left to the eye.
        EXPECT_TRUE(_renderer->Capture(name + ".png"));
    }

private:
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::Renderer> _renderer;
};

TEST_F(GeneratedStageSheet, TwelveStagesWithDoorsAndHalfCellsArePicturedOnOneSheet) {
    Shoot("generated-stages", [](std::uint32_t seed) {
        StageEdit::GeneratorRandom random(seed);
        // The argument runs through 6 to 12 as the seeds go by: seed 1 gives 7, seed 6 gives 12
        // and seed 7 gives 6.
        return StageEdit::StageGeneratorV2(random).Generate(6 + static_cast<int>(seed % 7));
    });
}

TEST_F(GeneratedStageSheet, TwelveStagesOfTheFirstGeneratorArePicturedOnOneSheet) {
    Shoot("generated-stages-first", [](std::uint32_t seed) -> std::optional<LevelMaster> {
        StageEdit::GeneratorRandom random(seed);
        return StageEdit::StageGenerator(random).Generate(8, 8, 3, 7);
    });
}

} // namespace
} // namespace Testing
