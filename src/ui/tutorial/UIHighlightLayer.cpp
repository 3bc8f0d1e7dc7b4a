#include "ui/tutorial/UIHighlightLayer.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

UIHighlightLayer::UIHighlightLayer(Layout layout)
    : _canvasRect(layout.canvasRect), _canvasGroup(layout.canvasGroup), _left(layout.left), _right(layout.right),
      _top(layout.top), _bottom(layout.bottom), _center(layout.center) {}

void UIHighlightLayer::Awake() { GameObject().SetActive(false); }

void UIHighlightLayer::StartHighlight(const Engine::RectTransform& targetRect, glm::vec2 margin) {
    GameObject().SetActive(true);
    _canvasGroup->SetAlpha(1);
    const Engine::Canvas& canvas = *GetComponent<Engine::Canvas>();
    const glm::vec2 size = _canvasRect->Size();
    const auto corners = targetRect.WorldCorners();
    // Canvas points relative to the canvas's centre.
    const glm::vec2 a = canvas.WorldToCanvas(corners[0]) - canvas.RootCanvas().Size() / 2.0f;
    const glm::vec2 b = canvas.WorldToCanvas(corners[2]) - canvas.RootCanvas().Size() / 2.0f;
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
