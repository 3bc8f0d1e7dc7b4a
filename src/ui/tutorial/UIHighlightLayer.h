#pragma once
// UIHighlightLayer: darkens the whole screen but a rectangular hole around a target, framed. StartHighlight lays
// four dark strips around the target's corners widened by the margin (canvas units) and shows the layer at full
// alpha; StopHighlight hides it. It starts hidden. The strips take pointers, the hole does not.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "ui/SortingOrder.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UIHighlightLayer : public SingletonComponent<UIHighlightLayer> {
public:
    static constexpr const char* ScreenName = "UIHighlightLayer";
    static constexpr int ScreenOrder = SortingOrder::Screen + 7;

    struct Layout {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::RectTransform> left, right, top, bottom, center;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIHighlightLayer(const Layout& layout);

    void StartHighlight(const Engine::RectTransform& targetRect, glm::vec2 margin);
    void StopHighlight();
    bool IsShow() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _left;
    Engine::Ref<Engine::RectTransform> _right;
    Engine::Ref<Engine::RectTransform> _top;
    Engine::Ref<Engine::RectTransform> _bottom;
    Engine::Ref<Engine::RectTransform> _center;
};

} // namespace Game::UI
