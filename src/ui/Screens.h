#pragma once
// Screens: puts a screen into a scene the one way every screen goes in. The screen's root is its own canvas, at the
// sorting order the screen names; its layout builds the objects under it and hands the behaviour, made last, the
// references it needs. A screen class declares ScreenName, ScreenOrder, a nested Parts, a static Build(root)
// returning it, and a constructor taking it (docs/screens.md).
// Misuse: adding a screen twice to one scene (Instance() then finds only the first).
#include "engine/scene/Scene.h"
#include "ui/Layout.h"

namespace Game::UI {

template <typename Screen>
Screen& AddScreen(Engine::Scene& scene, Engine::Transform* parent = nullptr) {
    Engine::GameObject& root = Layout::Screen(scene, Screen::ScreenName, Screen::ScreenOrder, parent);
    return root.AddComponent<Screen>(Screen::Build(root));
}

} // namespace Game::UI
