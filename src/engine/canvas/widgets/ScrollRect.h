#pragma once
// ScrollRect: a content rectangle dragged within a viewport, horizontally, vertically or both. After a drag the
// content glides on and slows down (inertia); it never leaves the viewport's edges. The position reads as 0..1 on
// each axis (0 is the left and the bottom). Put a RectMask on the viewport to clip the content.
// Misuse: a content smaller than the viewport along a scrolling axis (there is nothing to scroll; it stays put).
#include "engine/canvas/events/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;

class ScrollRect final : public Component, public DragHandler {
public:
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const { return _content.Get(); }
    // The viewport is this object's own rectangle unless one is set.
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _axes.x; }
    bool Vertical() const { return _axes.y; }
    void SetAxes(bool horizontal, bool vertical) { _axes = {horizontal, vertical}; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Fraction of the speed kept after one second of gliding.

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0); }
    Event<glm::vec2>& ValueChanged() { return _valueChanged; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    RectTransform* View() const;
    // How far the content may move from its anchored position at 0 (lowest) along each axis.
    glm::vec2 Range() const;
    void MoveTo(glm::vec2 anchored);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    glm::bvec2 _axes{false, true};
    bool _inertia = true;
    // The share of its speed a flick keeps after a second.
    static constexpr float DecelerationRate = 0.135f;
    bool _dragging = false;
    glm::vec2 _velocity{0};
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    Event<glm::vec2> _valueChanged;
};

} // namespace Engine
