// The board's costs on an 8x8 stage of twelve rooms: building it and laying it out, one drag step (the rule book
// and the preview colours), and the draws of one frame of it through the real renderer, name labels included; and
// the tray layout of every stage that ships, as a stage load lays it out.
#include "board/BlockCollection.h"
#include "board/BoardView.h"
#include "board/BuilderHelper.h"
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "board/StageBuilder.h"
#include "board/templates/BoardTemplates.h"
#include "data/master/LevelListMasterJson.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::BuilderHelper::CellPlan;
using S = Game::SideType;

// Four bands of two rows, each cut into rooms 3, 3 and 2 wide; a door pair on every shared side of a room.
std::vector<std::vector<CellPlan>> TwelveRooms() {
    std::vector<std::vector<CellPlan>> rooms;
    for (int band = 0; band < 4; ++band) {
        // First column of the current room. The widths 3, 3 and 2 add up to 8, so each band fills
        // the row without a gap.
        int i0 = 0;
        for (int width : {3, 3, 2}) {
            std::vector<CellPlan> room;
            for (int j = band * 2; j < band * 2 + 2; ++j)
                for (int i = i0; i < i0 + width; ++i) {
                    CellPlan c{.I = i, .J = j};
                    // A side door sits only in the lower row of a band, and i0 > 0 keeps it off
                    // the grid's edge. In band 0 the second room starts at column 3, so cell (3,
                    // 0) gets a DoorInside on its left and cell (3, 1) a wall.
                    c.Left = i == i0 ? (i0 > 0 && j == band * 2 ? S::DoorInside : S::Wall) : S::None;
                    // The other half of the pair: cell (2, 0), the last column of the first room,
                    // gets the DoorOutside that meets cell (3, 0). The room ending at column 7
                    // gets a wall.
                    c.Right =
                        i == i0 + width - 1 ? (i0 + width < 8 && j == band * 2 ? S::DoorOutside : S::Wall) : S::None;
                    // Doors between bands sit in a room's first column. Cell (0, 2) has a
                    // DoorInside below it, facing the DoorOutside on top of cell (0, 1); both
                    // tests must pick the same column or the pair falls apart.
                    c.Down = j == band * 2 ? (band > 0 && i == i0 ? S::DoorInside : S::Wall) : S::None;
                    c.Up = j == band * 2 + 1 ? (band < 3 && i == i0 ? S::DoorOutside : S::Wall) : S::None;
                    room.push_back(c);
                }
            rooms.push_back(room);
            i0 += width;
        }
    }
    return rooms;
}

struct BoardScene {
    BoardScene() {
        Engine::Log::SetTap([](Engine::Log::Level, std::string_view) {});
        // Scenes and templates are process-wide, so whatever an earlier benchmark left is dropped
        // before this board registers its own.
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("board", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("board");
        Engine::Templates::Clear();
        Game::BoardTemplates::Register();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& gridArea = scene.CreateObject("GridArea");
        gridArea.Transform().SetPosition(Game::BoardView::GridAnchor);
        Engine::GameObject& blockArea = scene.CreateObject("BlockArea");
        blockArea.Transform().SetPosition(Game::BoardView::TrayAnchor);
        // Owned by the scene object; the pointer is good until the destructor shuts the scene
        // manager down.
        layout = &scene.CreateObject("Layout").AddComponent<Game::GameLayout>();
        layout->SetAnchors(gridArea, blockArea);
    }
    ~BoardScene() {
        Engine::SceneManager::Shutdown();
        Engine::Templates::Clear();
        Engine::Log::SetTap(nullptr);
    }

    // Each call adds a new Stage object to the active scene and sets the one shared layout up for
    // it. The previous stage is not removed here, so a caller that repeats has to destroy it
    // between calls.
    Game::Stage& Build() {
        const Game::PrefabMap::Addresses prefabs;
        const auto rooms = TwelveRooms();
        std::vector<CellPlan> all;
        // The same cells are used twice: room by room for the blocks, and as one flat list of 4 x
        // 2 x 8 = 64 cells for the grid.
        for (const auto& room : rooms)
            all.insert(all.end(), room.begin(), room.end());
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& stageObject = scene.CreateObject("Stage");
        Game::Stage& stage = stageObject.AddComponent<Game::Stage>();
        auto& collection =
            scene.CreateObject("BlockCollection", &stageObject.Transform()).AddComponent<Game::BlockCollection>();
        int k = 0;
        for (const auto& room : rooms) {
            Game::Block& block = Game::BuilderHelper::CreateBlock(prefabs, room, false);
            Engine::GameObject& label = Game::PrefabMap::Create(prefabs.BlockNamePrefab, &block.Transform(),
                                                                block.Position() + glm::vec3(1, 0, 0.5f));
            auto& name = *label.GetComponent<Game::BlockName>();
            name.Set("Room " + std::to_string(++k));
            name.SetSize(1.8f, 0.45f);
            block.SetBlockName(name);
            collection.AppendBlock(block);
        }
        Game::Grid& grid = Game::BuilderHelper::CreateGrid(prefabs, all);
        stage.Setup(collection, grid, false, true);
        // 14 is the layout seed. It is fixed so that every build is laid out from the same seed.
        layout->Setup(stage, 14, false);
        return stage;
    }

    Game::GameLayout* layout = nullptr;
};

void BoardBuildAndLayout(benchmark::State& state) {
    BoardScene board;
    for (auto _ : state) {
        Game::Stage& stage = board.Build();
        benchmark::DoNotOptimize(&stage);
        // Teardown is kept out of the timing. No frame loop runs here, so the end-of-frame step is
        // called by hand after Destroy, before the next stage is built.
        state.PauseTiming();
        stage.GameObject().Destroy();
        Engine::SceneManager::RunEndOfFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BoardBuildAndLayout)->Unit(benchmark::kMillisecond);

void BoardDragStep(benchmark::State& state) {
    BoardScene board;
    Game::Stage& stage = board.Build();
    // The fifth room appended is the middle one of the second band: columns 3 to 5, rows 2 and 3.
    Game::Block& block = *stage.BlockCollection().Blocks()[4];
    stage.OnBlockMoveBegin(block, block.Position(), glm::vec3(0), 0.6f);
    const glm::vec3 target = stage.Grid().ConvertToWorldPosition({3, 4});
    const glm::vec3 from = block.IBlockCells()[0]->Position();
    // The offset leads from the block's first cell to grid cell (3, 4) along the ground, with y
    // left at zero. It is done once before the loop, so the timed steps start from there.
    stage.OnBlockMoving({target.x - from.x, 0, target.z - from.z});
    float step = 0.37f;
    for (auto _ : state) {
        stage.OnBlockMoving({step, 0, 0.11f});
        // Flipping the sign gives +0.37, -0.37, +0.37 and so on, so no step repeats the input of
        // the one before.
        step = -step;
    }
    // Closes the drag opened before the loop while the board still exists.
    stage.OnBlockMoveCanceled();
}
BENCHMARK(BoardDragStep)->Unit(benchmark::kMicrosecond);

void BoardFrameDraws(benchmark::State& state) {
    std::string error;
    // Declared before the board and the renderer, so it is destroyed after them and anything they
    // free still has its context.
    const std::unique_ptr<Engine::GlContext> context = Engine::GlContext::CreateHidden({540, 960}, error);
    if (!context) {
        state.SkipWithError(("no OpenGL ES 3 context: " + error).c_str());
        return;
    }
    BoardScene board;
    Engine::CanvasSystem::Reset();
    Game::Stage& stage = board.Build();
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(Game::BoardView::Height / 2);
    cameraObject.Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
    cameraObject.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
    scene.CreateObject("Sun").AddComponent<Engine::Light>();
    Game::Block& block = *stage.BlockCollection().Blocks()[4];
    stage.OnBlockMoveBegin(block, block.Position(), glm::vec3(0), 0.6f); // one lifted, as in play
    Engine::Renderer renderer;
    for (auto _ : state) {
        // Canvases are built before the renderer starts its frame. No scene update runs, so each
        // iteration redraws a board that stands still.
        Engine::Canvas::BuildAll();
        renderer.BeginFrame({540, 960});
        renderer.RenderCameras();
        renderer.EndFrame();
    }
    state.counters["draws"] = renderer.DrawCount();
}
BENCHMARK(BoardFrameDraws)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every stage of the road and the daily lists laid out as a stage load does, for the level numbers 1 to 40 as
// seeds (the road's first stage once, as the drag tutorial). Only the layouts are timed; "per_layout" is one
// stage's layout.
void TrayLayoutOfShippedStages(benchmark::State& state) {
    constexpr int Seeds = 40;
    BoardScene board;
    // The asset folder is found from this source file's own path, two folders up, so the source
    // tree must still be where it was compiled. It has to be set before the first LoadText.
    Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
    std::vector<std::string> names;
    for (const char* file : {"LevelList_12", "DailyChallengeLevelList_2", "DailyChallengeLevelList_3"}) {
        const auto text = Engine::Assets::LoadText(std::string("Assets/_Game/Levels/LevelList/") + file + ".txt");
        // One missing list stops the whole run, since timing fewer stages would give figures that
        // can't be compared.
        if (!text) {
            state.SkipWithError((std::string("no level list ") + file).c_str());
            return;
        }
        // Names are appended in file order and duplicates stay. The order matters: names[0] is the
        // one laid out as the tutorial below.
        for (const auto& level : Game::Master::LevelListMasterJson::Parse(*text).Levels)
            names.insert(names.end(), level.Stages.begin(), level.Stages.end());
    }
    std::size_t layouts = 0;
    for (auto _ : state) {
        std::chrono::duration<double> spent{0};
        // Reset on each pass, so the counter holds the layouts of one pass: with 3 stages, 1 + 2 x
        // 40 = 81.
        layouts = 0;
        for (std::size_t k = 0; k < names.size(); ++k) {
            Game::Stage& stage = Game::StageBuilder::Build(Game::StageLoader::Load(names[k]), names[k], true);
            // The clock starts after the stage is loaded and built and stops before it is
            // destroyed. The one stage is laid out again for each seed.
            const auto start = std::chrono::steady_clock::now();
            for (int seed = 1; seed <= (k == 0 ? 1 : Seeds); ++seed, ++layouts)
                board.layout->Setup(stage, seed, k == 0);
            spent += std::chrono::steady_clock::now() - start;
            stage.GameObject().Destroy();
            Engine::SceneManager::RunEndOfFrame();
        }
        // Seconds, as the library expects for a benchmark registered with UseManualTime.
        state.SetIterationTime(spent.count());
    }
    state.counters["layouts"] = static_cast<double>(layouts);
    // The flags multiply the count by the iterations, divide by the total time and invert the
    // result. With 81 layouts, 3 iterations and 0.243 s that is 1000 per second, shown as 0.001 s
    // per layout.
    state.counters["per_layout"] = benchmark::Counter(
        static_cast<double>(layouts), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TrayLayoutOfShippedStages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
