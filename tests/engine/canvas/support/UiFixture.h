#pragma once
// A scene with a screen-space canvas and helpers to hang UI objects under it, alone or as a test fixture.
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>

namespace Engine::Testing {

class UiScene {
public:
    UiScene() {
        CanvasScreen::Reset();
        CanvasScreen::SetSize({1080, 1920});
        EventSystem::Reset();
        Atlas::ResetShared();
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    virtual ~UiScene() {
        scene.Clear();
        EventSystem::Reset();
    }

    // A UI object of a size, centred in its parent unless moved.
    GameObject& Add(const std::string& name, glm::vec2 size, GameObject* parent = nullptr,
                    glm::vec2 at = glm::vec2(0)) {
        GameObject& object = scene.CreateObject(name, &(parent ? parent : canvasObject)->Transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }

    // One frame of pointer input with the canvases as last built.
    void Pointer(glm::vec2 screen, bool pressed, int id = 0) {
        Canvas::BuildAll();
        const PointerInput input{id, screen, pressed};
        EventSystem::Process({&input, 1});
    }

    Scene scene{"ui"};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

class UiFixture : public ::testing::Test, public UiScene {};

} // namespace Engine::Testing
