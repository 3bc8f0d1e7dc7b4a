#include "ui/tutorial/UIHighlightLayer.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

namespace {

// A world point of the target on this layer's canvas, through the screen: the target's own canvas knows where it
// stands in the world, while this one may not have been placed yet.
glm::vec2 CanvasPoint(const Engine::Canvas& layer, const Engine::RectTransform& target, glm::vec3 world) {
    const auto* own = target.GameObject().GetComponentInParent<Engine::Canvas>();
    if (!own)
        return layer.WorldToCanvas(world);
    const Engine::Canvas& root = own->RootCanvas();
    return layer.ScreenToCanvas(root.CanvasToScreen(root.WorldToCanvas(world)));
}

} // namespace

UIHighlightLayer::UIHighlightLayer(const Layout& layout)
    : _canvasGroup(layout.canvasGroup), _left(layout.left), _right(layout.right), _top(layout.top),
      _bottom(layout.bottom), _center(layout.center) {}

void UIHighlightLayer::Awake() { GameObject().SetActive(false); }

void UIHighlightLayer::StartHighlight(const Engine::RectTransform& targetRect, glm::vec2 margin) {
    GameObject().SetActive(true);
    _canvasGroup->SetAlpha(1);
    const Engine::Canvas& canvas = *GetComponent<Engine::Canvas>();
    // The layer's rectangle as it will be laid out, also when it has not been drawn yet.
    const glm::vec2 size = canvas.Size();
    const auto corners = targetRect.WorldCorners();
    const glm::vec2 a = CanvasPoint(canvas, targetRect, corners[0]) - size / 2.0f;
    const glm::vec2 b = CanvasPoint(canvas, targetRect, corners[2]) - size / 2.0f;
    const float left = size.x / 2 + a.x - margin.x;
    const float bottom = size.y / 2 + a.y - margin.y;
    const float right = size.x - (margin.x + size.x / 2 + b.x);
    const float top = margin.y + size.y / 2 + b.y;
    _center->Stretch({left, bottom, right, size.y - top});
    _left->SetSizeDelta({left, _left->SizeDelta().y});
    _right->SetSizeDelta({right, _right->SizeDelta().y});
    _top->Stretch({left, top, right, 0});
    _bottom->Stretch({left, 0, right, size.y - bottom});
}

void UIHighlightLayer::StopHighlight() { GameObject().SetActive(false); }

bool UIHighlightLayer::IsShow() const { return GameObject().ActiveSelf(); }

} // namespace Game::UI
