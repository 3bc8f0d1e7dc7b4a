// One frame of a busy scene: 5,000 objects of which 1,000 are visible, each with its own colour, the rest hidden
// under inactive parents the way a stage keeps its spare pieces. "Cpu" is our side of the frame (updates,
// batching and packing the instance data); "Gpu" also draws it through the real renderer on an offscreen context.
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace Engine {
namespace {

// A piece that moves every frame, as lifted and tweened pieces do.
class Drift : public Component {
protected:
    void Update() override {
        Engine::Transform& transform = Transform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0, 0, _step));
        // The step changes sign each frame, so the piece swings between its start and 0.001 beyond
        // it and never wanders out of its place, however many iterations run.
        _step = -_step;
    }

private:
    float _step = 0.001f;
};

struct BusyScene {
    // Counts the camera, the sun and the parent of the spare pieces too, which is why the loop
    // below makes Objects - 3 pieces.
    static constexpr int Objects = 5000;
    static constexpr int Visible = 1000;

    BusyScene() {
        // The material registry is shared by the process, so it is emptied and refilled before any
        // renderer refers to a material by name.
        Materials::Clear();
        Materials::Register({.name = "Piece"});
        Materials::Register({.name = "Ink", .lit = false, .castsShadows = false});
        // Pieces share these four meshes by pointer. With the two materials that gives few
        // combinations for many pieces, which is what batching needs.
        const SharedMesh meshes[4] = {std::make_shared<MeshData>(Primitives::BeveledBox({0.9f, 0.2f, 0.9f}, 0.05f)),
                                      std::make_shared<MeshData>(Primitives::BeveledBox({0.9f, 0.5f, 0.1f}, 0.03f)),
                                      std::make_shared<MeshData>(Primitives::Cylinder(0.2f, 0.1f, 0.02f)),
                                      std::make_shared<MeshData>(Primitives::Plane({1, 1}))};
        scene.Wire([&] {
            GameObject& cameraObject = scene.CreateObject("camera");
            camera = &cameraObject.AddComponent<Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(20);
            cameraObject.Transform().SetPosition({0, 50, 0});
            cameraObject.Transform().SetEulerAngles({90, 0, 0});
            scene.CreateObject("sun").AddComponent<Light>().GameObject().Transform().SetEulerAngles({60, 30, 0});

            GameObject& hidden = scene.CreateObject("spare pieces");
            for (int i = 0; i < Objects - 3; ++i) {
                const bool visible = i < Visible;
                GameObject& piece = scene.CreateObject("piece", visible ? nullptr : &hidden.Transform());
                // 40 columns by 25 rows make 1000 places, one for each visible piece: piece 999
                // lands at x = 19, z = 12. Piece 1000 wraps round to the place of piece 0, but it
                // is hidden.
                piece.Transform().SetPosition(
                    {static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40 % 25) - 12});
                MeshRenderer& renderer = piece.AddComponent<MeshRenderer>();
                renderer.SetMesh(meshes[i % 4]);
                renderer.SetMaterialName(i % 3 == 0 ? "Ink" : "Piece");
                // 255 and 97 share no factor, so a red and green pair repeats only after 24,735
                // pieces and each piece here has its own colour.
                renderer.SetColor({static_cast<float>(i % 255) / 255, static_cast<float>(i % 97) / 97, 0.5f, 1});
                // Every tenth piece moves: 100 of the visible ones and 400 of the hidden ones.
                if (i % 10 == 0)
                    piece.AddComponent<Drift>();
            }
            // Switching off the parent hides all its pieces at once. It comes before RunStart, so
            // the scene starts with them already inactive.
            hidden.SetActive(false);
        });
        scene.RunStart();
    }

    Scene scene{"busy"};
    Camera* camera = nullptr;
};

// Draws a frame needs: one per batch, and one per batch that casts shadows.
int DrawsOf(const Batcher& batcher) {
    int draws = 0;
    for (const DrawBatch* batch : batcher.Batches())
        draws += 1 + (batch->shadowCasters.empty() ? 0 : 1);
    return draws;
}

void FrameCpu(benchmark::State& state) {
    BusyScene busy;
    Batcher batcher;
    std::vector<MeshInstance> packed;
    for (auto _ : state) {
        // Both updates come before Collect, so the packed instances hold this frame's positions of
        // the moving pieces.
        busy.scene.RunUpdate();
        busy.scene.RunLateUpdate();
        batcher.Collect(busy.camera->CullingMask());
        // clear() keeps the vector's capacity, so once it has grown, later iterations measure the
        // copying and not the allocation.
        packed.clear();
        for (const DrawBatch* batch : batcher.Batches()) {
            packed.insert(packed.end(), batch->instances.begin(), batch->instances.end());
            packed.insert(packed.end(), batch->shadowCasters.begin(), batch->shadowCasters.end());
        }
        benchmark::DoNotOptimize(packed.data());
    }
    // Read after the loop, from the batches that the last Collect left in the batcher.
    state.counters["draws"] = DrawsOf(batcher);
    state.counters["visible"] = static_cast<double>(MeshRenderer::Enabled().size());
    state.counters["objects"] = static_cast<double>(busy.scene.Objects().size());
}
BENCHMARK(FrameCpu)->Unit(benchmark::kMicrosecond);

void FrameGpu(benchmark::State& state) {
    std::string error;
    const std::unique_ptr<GlContext> context = GlContext::CreateHidden({540, 960}, error);
    if (!context) {
        state.SkipWithError(("no OpenGL ES 3 context: " + error).c_str());
        return;
    }
    // Scene and renderer are declared after the context and so are destroyed before it.
    BusyScene busy;
    Renderer renderer;
    for (auto _ : state) {
        busy.scene.RunUpdate();
        busy.scene.RunLateUpdate();
        renderer.BeginFrame({540, 960});
        renderer.RenderCameras();
        renderer.EndFrame();
    }
    state.counters["draws"] = renderer.DrawCount();
}
BENCHMARK(FrameGpu)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
