#pragma once
// Screens: puts a screen into a scene the one way every screen goes in. The screen's root is its own canvas, at the
// sorting order the screen names; its layout builds the objects under it and hands the behaviour, made last, the
// references it needs. A screen class declares ScreenName, ScreenOrder, a nested Parts, a static Build(root)
// returning it, and a constructor taking it (docs/screens.md).
// AddScreen builds it all now. AddScreenLater makes only the root now, so canvases of one sorting order keep the
// order the screens were added in, and builds the layout and the behaviour, wired as one build, on the first
// Screen::Instance(); once the root is gone (its scene unloaded) that pending build does nothing. Use the later form
// only for a screen that nothing needs before a flow first asks for it: one that hears no event and subscribes to
// no service until shown, does no Update or Start work while hidden, and that nothing finds but by Instance() (not
// by type, nor by name, nor a tool). Otherwise, or in doubt, AddScreen.
// Misuse: adding a screen twice to one scene (Instance() then finds only the first); adding later a screen that
// something looks for before it is asked (it is not there to be found).
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/Layout.h"

namespace Game::UI {

template <typename Screen>
Screen& BuildScreen(Engine::GameObject& root) {
    return root.AddComponent<Screen>(Screen::Build(root));
}

template <typename Screen>
Screen& AddScreen(Engine::Scene& scene, Engine::Transform* parent = nullptr) {
    return BuildScreen<Screen>(Layout::Screen(scene, Screen::ScreenName, Screen::ScreenOrder, parent));
}

template <typename Screen>
void AddScreenLater(Engine::Scene& scene, Engine::Transform* parent = nullptr) {
    const Engine::Ref<Engine::GameObject> root = Layout::Screen(scene, Screen::ScreenName, Screen::ScreenOrder, parent);
    Screen::BuildOnFirstUse([root]() -> Screen* {
        Engine::GameObject* object = root.Get();
        if (!object)
            return nullptr;
        Screen* screen = nullptr;
        object->Scene().Wire([&] { screen = &BuildScreen<Screen>(*object); });
        return screen;
    });
}

} // namespace Game::UI
