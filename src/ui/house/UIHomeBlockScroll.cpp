#include "ui/house/UIHomeBlockScroll.h"

#include "control/CameraSystem.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/house/WorldAnchor.h"

#include <algorithm>

namespace Game::UI {
namespace {

// Canvas units per world unit in the floor-plan view, which shows the edit camera's base width across the screen.
constexpr float CanvasUnitsPerWorldUnit = Engine::Canvas::ReferenceSize.x / CameraSystem::VcEditBaseWidth;

} // namespace

void UIHomeBlockScroll::Awake() { Hide(); }

void UIHomeBlockScroll::Show() {
    _parts.canvas->SetActive(true);
    EnableScroll();
    RebuildLayout();
}

void UIHomeBlockScroll::Hide() { _parts.canvas->SetActive(false); }

void UIHomeBlockScroll::RebuildLayout() {
    SyncPlaceholders();
    _parts.horizontalLayoutGroup->Rebuild();
    MoveAnchors();
}

Engine::Transform& UIHomeBlockScroll::CreateTraceUI(float blockSize, float scale) {
    Engine::RectTransform& dummy = _parts.dummyRect(Content().GameObject());
    dummy.SetSizeDelta(glm::vec2(blockSize * scale * CanvasUnitsPerWorldUnit));
    dummy.GameObject().SetActive(true);
    Engine::GameObject& anchor = GameObject().Scene().CreateObject("TraceAnchor", &_parts.anchorRoot->Transform());
    _dummyList.push_back({&dummy, &anchor});
    RebuildLayout();
    return anchor.Transform();
}

Engine::RectTransform* UIHomeBlockScroll::PlaceholderOf(const Engine::Transform& anchor) const {
    for (const Dummy& dummy : _dummyList)
        if (dummy.anchor && &dummy.anchor->Transform() == &anchor)
            return dummy.rect.Get();
    return nullptr;
}

int UIHomeBlockScroll::ShownPlaceholders() const {
    return static_cast<int>(std::ranges::count_if(
        _dummyList, [](const Dummy& dummy) { return dummy.rect && dummy.rect->GameObject().ActiveSelf(); }));
}

// After the strip has moved this frame: a frozen strip goes back where it was frozen, and the anchors follow.
void UIHomeBlockScroll::LateUpdate() {
    Engine::RectTransform& content = Content();
    if (_scrollEnable) {
        _fixedXPosition = content.AnchoredPosition().x;
    } else {
        _parts.scrollRect->StopMovement();
        content.SetAnchoredPosition({_fixedXPosition, content.AnchoredPosition().y});
    }
    MoveAnchors();
}

void UIHomeBlockScroll::SyncPlaceholders() {
    for (const Dummy& dummy : _dummyList)
        if (dummy.rect && dummy.anchor)
            dummy.rect->GameObject().SetActive(dummy.anchor->ActiveSelf());
}

void UIHomeBlockScroll::MoveAnchors() {
    const auto* canvas = _parts.canvas->GetComponent<Engine::Canvas>();
    for (const Dummy& dummy : _dummyList) {
        if (!dummy.rect || !dummy.anchor || !dummy.anchor->ActiveSelf())
            continue;
        const glm::vec2 point = canvas->WorldToCanvas(dummy.rect->GameObject().Transform().Position());
        if (const auto ground = WorldAnchor::CanvasToGround(*canvas, point))
            dummy.anchor->Transform().SetPosition(*ground);
    }
}

} // namespace Game::UI
