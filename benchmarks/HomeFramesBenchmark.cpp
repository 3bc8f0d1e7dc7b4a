// Frame times of the fully furnished home seen from the home camera while the player pans from the first house to
// the fifth and back, drawn through the real renderer on an offscreen 540x960 context, each frame waited for to the
// end (glFinish), so the figures are what a player waits. The counters give the distribution: mean frame rate,
// median, 95th and 99th percentile and worst frame in milliseconds, and the share of frames on time at 30 per second
// (within 33.3 ms) and at most one frame late (within 66.7 ms). HomeFrames/Chosen draws at the quality the renderer
// chooses for the rasteriser it finds; HomeFrames/Full at the full one, for comparison. Run it on the software
// rasteriser as
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen build/release/benchmarks --benchmark_filter=HomeFrames
#include "FurnishedHomeScene.h"
#include "board/Environment.h"
#include "board/templates/Scenery.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "home/HomeLayout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr glm::ivec2 Screen{540, 960};
constexpr int Frames = 300;
constexpr double FrameBudgetMs = 1000.0 / 30;
// The game scene's home view: the camera follows a target on the ground from this offset, looking at z = 0.
constexpr glm::vec3 HomeViewOffset{0, 15, -13};
constexpr float HomeTargetZ = 2;
constexpr float PanRightX = 4;
constexpr float PanLeftX = -60;

class HomeView {
public:
    explicit HomeView(Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateObject("Camera");
        _camera = &eye.AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(45);
        const float run = HomeTargetZ + HomeViewOffset.z;
        eye.Transform().SetEulerAngles({glm::degrees(std::atan2(HomeViewOffset.y, -run)), 0, 0});
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
        Engine::Camera::SetScreenSize(Screen);
    }
    // Over and back along the row of houses once in the given number of frames.
    void PanTo(int frame, int frames) {
        const float phase = static_cast<float>(frame % frames) / static_cast<float>(frames);
        const float along = 1 - std::abs(2 * phase - 1);
        const glm::vec3 target{PanRightX + (PanLeftX - PanRightX) * along, 0, HomeTargetZ};
        _camera->Transform().SetPosition(target + HomeViewOffset);
    }

private:
    Engine::Camera* _camera = nullptr;
};

double Percentile(std::vector<double> sorted, double share) {
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double ShareWithin(const std::vector<double>& times, double limitMs) {
    const auto within = std::count_if(times.begin(), times.end(), [limitMs](double t) { return t <= limitMs; });
    return static_cast<double>(within) / static_cast<double>(times.size());
}

void ReportDistribution(benchmark::State& state, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    state.counters["fps"] = 1000.0 / mean;
    state.counters["p50_ms"] = Percentile(times, 0.50);
    state.counters["p95_ms"] = Percentile(times, 0.95);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["worst_ms"] = times.back();
    state.counters["on_time"] = ShareWithin(times, FrameBudgetMs);
    state.counters["one_late"] = ShareWithin(times, 2 * FrameBudgetMs);
}

void HomeFrames(benchmark::State& state, std::optional<Engine::RenderQuality> quality) {
    std::string error;
    const std::unique_ptr<Engine::GlContext> context = Engine::GlContext::CreateHidden(Screen, error);
    if (!context) {
        state.SkipWithError(("no OpenGL ES 3 context: " + error).c_str());
        return;
    }
    Bench::FurnishedHomeScene home;
    Engine::Scene& scene = Engine::SceneManager::Active();
    Game::Scenery::Create(scene).Setup(Game::Environment::Mode::Home);
    Engine::Ref<Game::MyHouseGroup> group = home.Build();
    Game::HomeLayout& layout = scene.CreateObject("HomeLayout").AddComponent<Game::HomeLayout>();
    std::vector<glm::vec3> areas;
    for (int k = 0; k < Game::Global::MaxHouse; ++k)
        areas.emplace_back(-14.0f * static_cast<float>(k), 0, -4.0f);
    layout.SetGridAreas(areas);
    layout.Setup(*group);
    group->SwitchHomeView();
    HomeView view(scene);
    Engine::SceneManager::RunStart();
    Engine::Renderer renderer(quality);

    std::vector<double> times;
    int draws = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view.PanTo(static_cast<int>(times.size()), Frames);
        Engine::SceneManager::RunUpdate();
        Engine::SceneManager::RunLateUpdate();
        renderer.BeginFrame(Screen);
        renderer.RenderCameras();
        renderer.EndFrame();
        glFinish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count() * 1000);
        draws = std::max(draws, renderer.DrawCount());
    }
    ReportDistribution(state, std::move(times));
    state.counters["draws_most"] = draws;
    state.counters["renderers"] = static_cast<double>(Engine::MeshRenderer::Enabled().size());
}
BENCHMARK_CAPTURE(HomeFrames, Chosen, std::nullopt)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrames, Full, Engine::RenderQuality::Full())
    ->Iterations(Frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
