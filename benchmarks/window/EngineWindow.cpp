// The engine's own share of the game's start and memory: the game's window, frame loop and renderer drawing the
// least that uses each of its ways of drawing (a ground that takes the sun's shadow, a box that casts it, an unlit
// box, one line of text on a canvas) and none of the game. It prints "first frame" once the first picture is
// shown, then its resident memory once the seconds given as its argument have passed, and quits.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/host/Application.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/Runtime.h"
#include "engine/host/SdlHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneManager.h"
#include "window/ResidentMemory.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* SceneName = "Floor";

void Show(Engine::Scene& scene, Engine::MeshData mesh, const char* material, glm::vec3 at, glm::vec4 color) {
    Engine::GameObject& object = scene.CreateObject(material);
    object.Transform().SetPosition(at);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::make_shared<const Engine::MeshData>(std::move(mesh)));
    renderer.SetMaterialName(material);
    renderer.SetColor(color);
}

void Build(Engine::Scene& scene) {
    Engine::Materials::Register({.name = "Ground"});
    Engine::Materials::Register({.name = "Box", .receivesShadows = false});
    Engine::Materials::Register({.name = "Flat", .lit = false, .castsShadows = false});

    Engine::GameObject& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor({0.96f, 0.93f, 0.87f, 1});
    eye.Transform().SetPosition({0, 8, -8});
    eye.Transform().SetEulerAngles({45, 0, 0});
    scene.CreateObject("Sun").AddComponent<Engine::Light>().Transform().SetEulerAngles({58, 35, 0});

    namespace P = Engine::Primitives;
    Show(scene, P::Plane({10, 10}), "Ground", {0, 0, 0}, {0.66f, 0.84f, 0.53f, 1});
    Show(scene, P::BeveledBox({1.5f, 1.5f, 1.5f}, 0.1f), "Box", {-1, 1, 0}, {0.94f, 0.41f, 0.35f, 1});
    Show(scene, P::BeveledBox({1, 1, 1}, 0.1f), "Flat", {1.5f, 0.5f, 1}, {0.24f, 0.23f, 0.29f, 1});

    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::RectTransform>().SetSizeDelta(Engine::Canvas::ReferenceSize);
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& text = scene.CreateObject("Text", &canvas.Transform());
    text.AddComponent<Engine::RectTransform>().SetSizeDelta({900, 200});
    auto& label = text.AddComponent<Engine::Label>();
    label.SetSize(120);
    label.SetText("Plimvoke");
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    Engine::Fonts::Prepare();
    try {
        Engine::SdlHost host(Engine::WindowOptions{.title = "engine", .size = glm::ivec2(540, 960)});
        Engine::FrameDrawer drawer;
        Engine::FrameSteps steps;
        steps.draw = [&host, &drawer] { drawer.Draw(host.Window().Size()); };
        steps.firstShown = [] {
            std::printf("first frame\n");
            std::fflush(stdout);
        };
        Engine::Runtime runtime(host, std::move(steps));
        Engine::SceneManager::Register(SceneName, Build);
        runtime.Start(SceneName);
        runtime.RunFrames(static_cast<int>(seconds * 60));
        std::printf("resident %ld kB\n", Measure::ResidentKilobytes());
        runtime.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-window: %s\n", error.what());
        return 1;
    }
    Engine::Fonts::Unload();
    return 0;
}
