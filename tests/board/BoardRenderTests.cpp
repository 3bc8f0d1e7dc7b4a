// Renders a stage with every side kind, shape and gimmick through the real renderer, offscreen, straight from
// above as the game camera sees it (11 by 19.56 units): laid out in the tray, at the smallest tray scale, lifted
// with a preview, lifted with an error, painted and solved. The pictures (board-*.png in the working folder) are
// for looking at beside the game's reference; checked here are that the draws are batched (far fewer than the
// renderers) and that the preview lights the cells a room would take.
#include "BoardFixture.h"
#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/ParameterManager.h"
#include "board/StageBuilder.h"
#include "board/templates/Scenery.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/Folders.h"

#include <filesystem>
#include <fmt/format.h>
#include <memory>

namespace Testing {
namespace {

using Game::Diagonal;
using Game::GimmickType;

constexpr glm::ivec2 Screen{1080, 1920};

class BoardRender : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden(Screen, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        renderer = std::make_unique<Engine::Renderer>();
        Engine::CanvasSystem::Reset();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(Game::BoardView::Height / 2);
        camera->SetBackgroundColor({0.969f, 0.941f, 0.890f, 1});
        cameraObject.Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
        cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
    }
    void TearDown() override {
        renderer.reset();
        _context.reset();
        BoardFixture::TearDown();
    }

    // 6 x 6: living room with the entrance, kitchen, bedroom behind a partition, a locked bath, a boxed pantry
    // half cell, a bombed study with its other half, a turnable porch with a rounded corner, a secret garden with a
    // double door, a decoy, and a grid lock.
    void BuildShowcase() {
        const auto W = S::Wall;
        const auto N = S::None;
        std::vector<std::vector<CellPlan>> rooms = {
            {Room(0, 0, N, N, W, W), Room(1, 0, N, N, S::DoorOutside, N), Room(2, 0, N, S::DoorOutside, W, N),
             Room(0, 1, S::DoorPartition, N, N, W), Room(1, 1, W, N, N, N), Room(2, 1, W, W, N, N)},
            {Room(3, 0, N, N, W, S::DoorInside), Room(4, 0, N, N, W, N), Room(5, 0, N, W, W, N), Room(3, 1, W, N, N, W),
             Room(4, 1, W, N, N, N), Room(5, 1, W, W, N, N)},
            {Room(0, 2, N, N, S::DoorPartition, W), Room(1, 2, N, W, W, N), Room(0, 3, W, N, N, W),
             Room(1, 3, W, S::DoorInside, N, N)},
            {Room(2, 2, N, N, W, W), Room(3, 2, N, W, W, N), Room(2, 3, W, N, N, S::DoorOutside),
             Room(3, 3, W, W, N, N)},
            {Room(4, 2, N, N, W, W, Diagonal::DL)},
            {Room(4, 2, W, W, N, N, Diagonal::UR), Room(5, 2, N, W, W, N), Room(4, 3, W, N, N, W),
             Room(5, 3, W, W, N, N)},
            {{.I = 0, .J = 4, .Up = N, .Right = N, .Down = W, .Left = W},
             {.I = 1, .J = 4, .Up = N, .Right = W, .Down = W, .Left = N},
             {.I = 0, .J = 5, .Up = N, .Right = N, .Down = N, .Left = N, .Round = Game::Round::RD},
             {.I = 1, .J = 5, .Up = W, .Right = W, .Down = N, .Left = N}},
            {Room(2, 4, N, N, W, W), Room(3, 4, N, N, W, N), Room(4, 4, N, N, W, N), Room(5, 4, N, W, W, N),
             Room(2, 5, W, N, N, W), Room(3, 5, S::EntranceInsideL, N, N, N), Room(4, 5, S::EntranceInsideR, N, N, N),
             Room(5, 5, W, W, N, N)},
        };
        std::vector<CellPlan> all;
        for (const auto& room : rooms)
            all.insert(all.end(), room.begin(), room.end());
        MakeGrid(all, {{1, 0, D::Down}});
        const char* names[] = {"Living Room", "Kitchen", "Bedroom", "Bath", "Pantry", "Study", "Porch", "Garden"};
        // The bath, the study and the porch carry badges, so their names sit lower.
        const float drops[] = {0, 0, 0, 0.3f, 0, 0.3f, 0.35f, 0};
        for (std::size_t k = 0; k < rooms.size(); ++k) {
            Game::Block& block = MakeBlock(rooms[k]);
            Label(block, names[k], k == 4 ? 0.5f : 1.0f, drops[k]);
        }
        Game::Block& decoy = MakeBlock({Room(0, 0, W, N), Room(1, 0, W, W, W, N)}, true);
        Label(decoy, "Hall", 1, 0);

        Game::Block& bath = *blocks[3];
        auto& lock =
            *Game::PrefabMap::Create(prefabs.BlockLock, &bath.Transform(), bath.Position() + glm::vec3(0.5f, 0, 0.9f))
                 .GetComponent<Game::BlockLock>();
        lock.SetCount(2);
        bath.SetLock(2, lock);
        Game::Block& pantry = *blocks[4];
        auto& box =
            *Game::PrefabMap::Create(prefabs.BlockBoxPrefab, &pantry.Transform(), pantry.CalculateBlockBoxPosition())
                 .GetComponent<Game::BlockBox>();
        box.SetCount(4);
        pantry.SetBox(4, box);
        Game::Block& study = *blocks[5];
        auto& bomb = *Game::PrefabMap::Create(prefabs.BlockBombPrefab, &study.Transform(),
                                              study.Position() + glm::vec3(0.75f, 0, 1.0f))
                          .GetComponent<Game::BlockBomb>();
        bomb.SetTime(45, false);
        study.SetBomb(45, bomb);
        Game::Block& porch = *blocks[6];
        Game::PrefabMap::Create(prefabs.BlockRotationAxis, &porch.Transform(),
                                porch.Position() + glm::vec3(0.5f, 0, 0.5f))
            .GetComponent<Game::BlockRotationAxis>()
            ->Setup(1);
        porch.SetRotationAxis();
        Game::Block& garden = *blocks[7];
        Game::PrefabMap::Create(prefabs.BlockSecretNamePrefab, &garden.Transform(),
                                garden.BlockNameObject()->Transform().Position());
        garden.BlockNameObject()->Hide();
        for (Game::Block* block : blocks)
            block->SetBlockColor();
        Game::BuilderHelper::CreateGridLock(prefabs, *currentGrid, {{4, 4}, {5, 4}}, 3, {4.5f, 0, 4});
        stage = &MakeStage();
        layout = &MakeLayout();
        layout->Setup(*stage, 5, false);
    }

    void Label(Game::Block& block, const char* name, float width, float drop) {
        glm::vec3 centre(0);
        for (const Game::BlockCell* cell : block.BlockCells())
            centre += cell->Position();
        centre /= static_cast<float>(block.BlockCells().size());
        centre.z -= drop;
        Engine::GameObject& label = Game::PrefabMap::Create(prefabs.BlockNamePrefab, &block.Transform(), centre);
        auto& blockName = *label.GetComponent<Game::BlockName>();
        blockName.Set(name);
        blockName.SetSize(1.8f * width, 0.45f);
        block.SetBlockName(blockName);
    }

    int Shoot(const std::string& name) {
        Frame(0.016);
        Engine::Canvas::BuildAll();
        renderer->BeginFrame(Screen);
        renderer->RenderCameras();
        renderer->EndFrame();
        EXPECT_TRUE(renderer->Capture("board-" + name + ".png"));
        return renderer->DrawCount();
    }

    std::unique_ptr<Engine::Renderer> renderer;
    Engine::Camera* camera = nullptr;
    Game::Stage* stage = nullptr;
    Game::GameLayout* layout = nullptr;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

TEST_F(BoardRender, EveryStateOfAStage) {
    BuildShowcase();
    const int draws = Shoot("tray");
    RecordProperty("draws", draws);
    // Shared meshes go out batched: a few draws for the whole board, not one per piece.
    const auto renderers = Engine::SceneManager::FindObjectsOfType<Engine::MeshRenderer>();
    RecordProperty("renderers", static_cast<int>(renderers.size()));
    EXPECT_LT(draws * 4, static_cast<int>(renderers.size()));

    Game::GameLayout::BlockAreaLayout smallest(19, 12, 0.52f);
    std::vector<Game::Block*> trayBlocks = stage->BlockCollection().Blocks();
    ASSERT_TRUE(smallest.Put(Game::BoardView::TrayAnchor, trayBlocks));
    Shoot("tray-052");
    layout->Setup(*stage, 5, false);

    Game::Block& kitchen = *blocks[1];
    stage->OnBlockMoveBegin(kitchen, kitchen.Position(), glm::vec3(0), 0.6f);
    const glm::vec3 target = stage->Grid().ConvertToWorldPosition({3, 0});
    const glm::vec3 from = kitchen.IBlockCells()[0]->Position();
    stage->OnBlockMoving({target.x - from.x + 0.2f, 0, target.z - from.z + 0.15f});
    Shoot("lifted-preview");
    const auto floorColor = [&](Game::Coordinate at) {
        return stage->Grid()
            .GetGridCell(at)
            ->Transform()
            .Find("Floor")
            ->GameObject()
            .GetComponent<Engine::MeshRenderer>()
            ->Color();
    };
    EXPECT_EQ(floorColor({3, 0}), Game::ParameterManager::Colors().SelectColor) << "the cells it would take light up";
    EXPECT_EQ(floorColor({0, 5}), Game::ParameterManager::Colors().GridColor);
    // Against the porch: the kitchen's socket meets the porch's wall.
    const glm::vec3 besidePorch = stage->Grid().ConvertToWorldPosition({2, 4});
    const glm::vec3 lifted = kitchen.IBlockCells()[0]->Position();
    stage->OnBlockMoving({besidePorch.x - lifted.x, 0, besidePorch.z - lifted.z});
    Shoot("lifted-error");
    stage->OnBlockMoveCanceled();

    stage->Paint();
    Shoot("painted");
    stage->ClearPaint();

    for (Game::Block* block : stage->BlockCollection().Blocks()) {
        if (block->IsFake() || block->HasRotationAxis())
            continue;
        block->SetPosition(stage->CalcWorldGridAreaPosition(*block));
        block->SwitchFix(true, false);
    }
    Frames(3); // the pantry's box has opened and popped into the tray; now it goes in too
    blocks[4]->SetPosition(stage->CalcWorldGridAreaPosition(*blocks[4]));
    blocks[4]->SwitchFix(true, false);
    stage->OnRotateButtonBegin(*blocks[6]);
    stage->OnRotateButtonEnd();
    Frames(8);
    stage->HideFakeBlocks();
    stage->ClearSecretName();
    Shoot("solved");
    EXPECT_TRUE(stage->IsAllFixed());
}

// The shipped stages as a player first meets them and once they are solved (board-level-*.png).
TEST_F(BoardRender, ShippedStages) {
    Engine::Assets::SetRoot(Testing::ShippedAssets());
    Game::Scenery::Create(Engine::SceneManager::Active()).Setup(Game::Environment::Mode::Game);
    Game::GameLayout& shippedLayout = MakeLayout();
    for (const auto& [name, level] : {std::pair{"1-1", 1}, {"2-3", 2}, {"3-3", 3}}) {
        Game::Stage& shipped = Game::StageBuilder::Build(Game::StageLoader::Load(name), name, true);
        for (Game::Block* block : shipped.BlockCollection().Blocks())
            block->SetBlockColor();
        shippedLayout.Setup(shipped, level, level == 1);
        Shoot(fmt::format("level-{}-tray", name));
        for (Game::Block* block : shipped.BlockCollection().Blocks()) {
            block->SetPosition(shipped.CalcWorldGridAreaPosition(*block));
            block->SwitchFix(true, false);
        }
        Shoot(fmt::format("level-{}-solved", name));
        EXPECT_TRUE(shipped.IsAllFixed());
        shipped.GameObject().Destroy();
        Frame();
    }
}

// The home's garden from the front, as a player sees it before any house is built, and the floor plan's plot.
TEST_F(BoardRender, HomeGardenAndPlot) {
    Game::Environment& environment = Game::Scenery::Create(Engine::SceneManager::Active());
    environment.Setup(Game::Environment::Mode::Home);
    environment.SetSignboard(true, true, false, false);
    camera->SetOrthographic(false);
    camera->SetFieldOfView(40);
    camera->SetBackgroundColor({0.659f, 0.839f, 0.533f, 1});
    camera->Transform().SetPosition({0, 17, -19});
    camera->Transform().SetEulerAngles({42, 0, 0});
    RecordProperty("garden draws", Shoot("home-garden"));
    environment.Setup(Game::Environment::Mode::FloorPlan);
    camera->SetOrthographic(true);
    camera->Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
    camera->Transform().SetEulerAngles(Game::BoardView::CameraEuler);
    Shoot("floor-plan");
}

} // namespace
} // namespace Testing
