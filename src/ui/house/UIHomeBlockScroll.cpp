#include "ui/house/UIHomeBlockScroll.h"

#include "board/BoardView.h"
#include "control/CameraSystem.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/house/WorldAnchor.h"

#include <algorithm>
#include <array>

namespace Game::UI {
namespace {

// Canvas units per world unit in the floor-plan view, which shows the edit camera's base width across the screen.
constexpr float CanvasUnitsPerWorldUnit = Engine::Canvas::ReferenceSize.x / CameraSystem::VcEditBaseWidth;
// On the ground, just under the floors of the rooms that rest on it.
constexpr float CardY = 0.001f;

} // namespace

void UIHomeBlockScroll::Awake() { Hide(); }

void UIHomeBlockScroll::Show() {
    _parts.canvas->SetActive(true);
    _parts.card->SetActive(true);
    EnableScroll();
    RebuildLayout();
}

void UIHomeBlockScroll::Hide() {
    _parts.canvas->SetActive(false);
    _parts.card->SetActive(false);
}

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

// The card covers the ground seen through the strip: as wide as the strip's middle and as deep as its height.
void UIHomeBlockScroll::LayCard() {
    const auto* canvas = _parts.canvas->GetComponent<Engine::Canvas>();
    const auto corners = _parts.scrollRect->GetComponent<Engine::RectTransform>()->WorldCorners();
    std::array<glm::vec3, 4> ground{};
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const std::optional<glm::vec3> point = WorldAnchor::CanvasToGround(*canvas, canvas->WorldToCanvas(corners[k]));
        if (!point)
            return;
        ground[k] = *point;
    }
    // Corners run bottom-left, top-left, top-right, bottom-right.
    const float width = (glm::distance(ground[0], ground[3]) + glm::distance(ground[1], ground[2])) / 2;
    const float depth = glm::distance((ground[0] + ground[3]) / 2.0f, (ground[1] + ground[2]) / 2.0f);
    const glm::vec3 centre = (ground[0] + ground[1] + ground[2] + ground[3]) / 4.0f;
    _parts.card->Transform().SetPosition({centre.x, CardY, centre.z});
    _parts.card->Transform().SetLocalScale({width / BoardView::TrayCardSize.x, 1, depth / BoardView::TrayCardSize.y});
}

void UIHomeBlockScroll::MoveAnchors() {
    const auto* canvas = _parts.canvas->GetComponent<Engine::Canvas>();
    if (_parts.card->ActiveSelf())
        LayCard();
    for (const Dummy& dummy : _dummyList) {
        if (!dummy.rect || !dummy.anchor || !dummy.anchor->ActiveSelf())
            continue;
        const glm::vec2 point = canvas->WorldToCanvas(dummy.rect->GameObject().Transform().Position());
        if (const auto ground = WorldAnchor::CanvasToGround(*canvas, point))
            dummy.anchor->Transform().SetPosition(*ground);
    }
}

} // namespace Game::UI
