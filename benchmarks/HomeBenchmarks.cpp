// The fully furnished home: five houses of 18 rooms, every piece bought. "Build" makes all 90 rooms from their
// templates as the home builder does (room, props set up, saved looks shown); "FrameCpu" is our side of one frame
// of it seen from the home camera (updates, batching and culling, packing the instances), with its draws and the
// triangles sent and in all; "FrameGpu" also draws it through the real renderer on an offscreen context.
#include "data/master/HouseMasterJson.h"
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HouseTemplates.h"
#include "home/rooms/MyHouseRoom.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

using namespace Game;

const std::filesystem::path Assets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// The constructor fills the save data and the name sets that Build works from. Build and Clear go
// in pairs, because Build overwrites the home pointer and Clear destroys only the last one.
// AddCamera comes after Build, since it also starts the scene.
struct FurnishedHome {
    FurnishedHome() {
        Engine::Assets::SetRoot(Assets);
        SaveData::SaveData::SetDataDirectory(std::filesystem::temp_directory_path() / "plimvoke-home-benchmark");
        SaveData::SaveData::SetEncryption("benchmark-passphrase-0123456789ab");
        // The saver is one shared instance. It is reset after the folder and encryption are set
        // and before the first Instance() below, so entries pushed by an earlier fixture are not
        // kept in it.
        SaveData::MyHouseDataSaver::ResetInstance();
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("home", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("home");
        Engine::Templates::Clear();
        HouseContent::RegisterHouseTemplates();
        upgrades =
            Master::UpgradeMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/UpgradeMaster.txt"));
        auto& data = SaveData::MyHouseDataSaver::Instance().Data();
        // Marks every content of every room as bought with pattern 1. The look names gathered
        // below use the same 1, so the looks preloaded are the ones the save asks for; change both
        // together.
        for (const auto& row : upgrades.Blocks)
            for (const auto& content : row.Contents)
                data.UpgradeDataList.push_back(
                    {.Id = content.UpgradeId, .SelectedPattern = 1, .UnlockRewardPatterns = {}, .InStorage = false});
        for (const auto& row : upgrades.Blocks) {
            // A block id holds the house, counted from zero, in its hundreds and the room in the
            // rest: 203 is room 3 of house 3.
            const std::string prefab = HouseContent::RoomPrefabName(row.BlockId / 100 + 1, row.BlockId % 100);
            roomNames.insert(prefab + std::string(MyHouseRoom::Suffix));
            for (const auto& content : row.Contents)
                lookNames.insert(HouseContent::LookName(prefab, content.PropName, 1));
        }
    }

    ~FurnishedHome() {
        // The scene goes with the benchmark, before the renderers' static lists do at exit.
        Engine::SceneManager::Shutdown();
        Engine::Templates::Clear();
        SaveData::MyHouseDataSaver::ResetInstance();
    }
    FurnishedHome(const FurnishedHome&) = delete;
    FurnishedHome& operator=(const FurnishedHome&) = delete;

    // Every room at its place in its house, the houses 14 apart.
    void Build() {
        // Preload gets copies, so the fixture's own sets stay whole for the next Build.
        std::set<std::string> rooms = roomNames, looks = lookNames;
        // Both preloads are waited for here, because the loop below takes room prefabs and props
        // from the loaders straight away.
        roomLoader.Preload(rooms, {}).Result();
        propLoader.Preload(looks, {}).Result();
        Engine::Scene& scene = Engine::SceneManager::Active();
        home = &scene.CreateObject("Home");
        for (const auto& row : upgrades.Blocks) {
            const int house = row.BlockId / 100 + 1;
            const HouseContent::RoomShape& shape =
                *HouseContent::FindRoomShape(HouseContent::RoomPrefabName(house, row.BlockId % 100));
            Engine::Ref<Engine::GameObject> object =
                roomLoader.GetRoomPrefab(shape.PrefabName + std::string(MyHouseRoom::Suffix))
                    .Instantiate(&home->Transform());
            // Houses go towards negative x. For house 3 and a home spot of (2, 1), x is -28 - 4 +
            // 2 = -30 and z is -3.5 + 1 = -2.5.
            object->Transform().SetPosition(
                {-14.0f * static_cast<float>(house - 1) - 4 + static_cast<float>(shape.HomeSpot.I()), 0,
                 -3.5f + static_cast<float>(shape.HomeSpot.J())});
            MyHouseRoom& room = *object->GetComponent<MyHouseRoom>();
            // The room first gets its row and its size in cells, then its props from the preloaded
            // loader, and last the looks named in the save data that the constructor filled.
            room.Setup(row, {shape.Width, shape.Depth});
            room.SetupUpgradedProp(propLoader);
            room.ApplyUpgradedFromData();
        }
    }

    void Clear() {
        // The rooms go first, end-of-frame step included, and only then are the loaders they were
        // made from disposed. The next Build therefore has to preload again, and that loading is
        // part of its time.
        home->Destroy();
        Engine::SceneManager::RunEndOfFrame();
        roomLoader.Dispose();
        propLoader.Dispose();
    }

    void AddCamera() {
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetFieldOfView(40);
        cameraObject.Transform().SetPosition({0, 18.5f, -15.5f});
        cameraObject.Transform().SetEulerAngles({54, 0, 0});
        scene.CreateObject("Sun").AddComponent<Engine::Light>().GameObject().Transform().SetEulerAngles({58, 28, 0});
        // Runs once the rooms, camera and sun are all in the scene, and before the first update of
        // the frame loops.
        Engine::SceneManager::RunStart();
    }

    Master::UpgradeMasterJson upgrades;
    std::set<std::string> roomNames, lookNames;
    MyHouseRoomLoader roomLoader;
    MyHousePropLoader propLoader;
    // Owned by the scene: set by Build, and not to be used after Clear.
    Engine::GameObject* home = nullptr;
    Engine::Camera* camera = nullptr;
};

void BuildFurnishedHome(benchmark::State& state) {
    FurnishedHome fixture;
    for (auto _ : state) {
        fixture.Build();
        // Only Build is timed. Clearing between iterations keeps one home in the scene at a time,
        // so a later build is not slowed by earlier ones.
        state.PauseTiming();
        fixture.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildFurnishedHome)->Unit(benchmark::kMillisecond);

void FurnishedHomeFrameCpu(benchmark::State& state) {
    FurnishedHome fixture;
    // Built once, outside the loop, so the iterations time frames only.
    fixture.Build();
    fixture.AddCamera();
    Engine::Batcher batcher;
    std::vector<Engine::MeshInstance> packed;
    for (auto _ : state) {
        Engine::SceneManager::RunUpdate();
        Engine::SceneManager::RunLateUpdate();
        // The view-projection lets Collect leave out instances the camera does not see. A batch
        // can then have shadow casters and no instances, which the draw count below allows for.
        batcher.Collect(fixture.camera->CullingMask(), fixture.camera->ViewProjection());
        packed.clear();
        for (const Engine::DrawBatch* batch : batcher.Batches()) {
            packed.insert(packed.end(), batch->instances.begin(), batch->instances.end());
            packed.insert(packed.end(), batch->shadowCasters.begin(), batch->shadowCasters.end());
        }
        benchmark::DoNotOptimize(packed.data());
    }
    // These figures come from the last frame's batches. The camera stands still, so one frame
    // speaks for the run.
    double draws = 0, inView = 0, all = 0;
    for (const Engine::DrawBatch* batch : batcher.Batches()) {
        // One draw for the instances and one for the shadows, each only if there is something in
        // it: no instances and five casters make one draw.
        draws += (batch->instances.empty() ? 0 : 1) + (batch->shadowCasters.empty() ? 0 : 1);
        // Three indices make a triangle, so a mesh of 36 indices with 10 instances adds 120.
        // Shadow casters are not counted in this figure.
        inView += static_cast<double>(batch->mesh->indices.size() / 3 * batch->instances.size());
    }
    // Goes over every enabled renderer, in view or not, so that comparing the two totals shows
    // what culling saves. A renderer without a mesh adds nothing.
    for (const Engine::MeshRenderer* renderer : Engine::MeshRenderer::Enabled())
        all += renderer->Mesh() ? static_cast<double>(renderer->Mesh()->indices.size() / 3) : 0;
    state.counters["draws"] = draws;
    state.counters["triangles_sent"] = inView;
    state.counters["triangles_all"] = all;
    state.counters["renderers"] = static_cast<double>(Engine::MeshRenderer::Enabled().size());
}
BENCHMARK(FurnishedHomeFrameCpu)->Unit(benchmark::kMillisecond);

void FurnishedHomeFrameGpu(benchmark::State& state) {
    std::string error;
    const std::unique_ptr<Engine::GlContext> context = Engine::GlContext::CreateHidden({540, 960}, error);
    if (!context) {
        state.SkipWithError(("no OpenGL ES 3 context: " + error).c_str());
        return;
    }
    // Declared after the context, so the scene and the renderer are gone before the context is.
    FurnishedHome fixture;
    fixture.Build();
    fixture.AddCamera();
    Engine::Renderer renderer;
    for (auto _ : state) {
        // The same updates as in the CPU benchmark, so the difference between the two is what the
        // renderer adds beyond batching and packing.
        Engine::SceneManager::RunUpdate();
        Engine::SceneManager::RunLateUpdate();
        renderer.BeginFrame({540, 960});
        renderer.RenderCameras();
        renderer.EndFrame();
    }
    state.counters["draws"] = renderer.DrawCount();
}
BENCHMARK(FurnishedHomeFrameGpu)->Unit(benchmark::kMillisecond);

} // namespace
