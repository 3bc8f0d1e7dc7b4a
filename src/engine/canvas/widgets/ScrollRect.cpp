/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. Dragging,
 * inertia and SetNormalizedPosition all go through MoveTo, which holds the content's edges in
 * place, stops the velocity at an edge and raises the change event. OnBeginDrag must come first,
 * since OnDrag measures from the start it records; Update stays idle until OnEndDrag, then carries
 * on with the velocity the drag built up.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

namespace {

// Where the content's edges sit inside the viewport's space.
struct Span {
    glm::vec2 min;
    glm::vec2 max;
};

Span ContentIn(const RectTransform& content, const RectTransform& view) {
    const auto corners = content.WorldCorners();
    const glm::vec2 low(view.Transform().InverseTransformPoint(corners[0]));
    const glm::vec2 high(view.Transform().InverseTransformPoint(corners[2]));
    // Component-wise minimum and maximum keep the span in order whichever corner comes out lower.
    return {glm::min(low, high), glm::max(low, high)};
}

} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::Range() const {
    const RectTransform* content = _content.Get();
    const RectTransform* view = View();
    if (!content || !view)
        return glm::vec2(0);
    // The distance the content can travel on each axis: content 500 wide in a view of 200 gives
    // 300, and smaller content gives 0.
    return glm::max(glm::vec2(0), content->Size() - view->Size());
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* content = _content.Get();
    const RectTransform* view = View();
    if (!content || !view)
        return glm::vec2(0);
    const Span span = ContentIn(*content, *view);
    const glm::vec2 range = Range();
    glm::vec2 position(0);
    // 0 means the lower edges meet. With the view's edge at 0, the content's at -150 and a range
    // of 300, the position is 0.5. An axis with nothing to scroll stays 0.
    for (int axis = 0; axis < 2; ++axis)
        if (range[axis] > 0)
            position[axis] = glm::clamp((view->Rect().min[axis] - span.min[axis]) / range[axis], 0.0f, 1.0f);
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    const RectTransform* view = View();
    if (!content || !view)
        return;
    const Span span = ContentIn(*content, *view);
    const glm::vec2 range = Range();
    glm::vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (range[axis] > 0) {
            // The inverse of NormalizedPosition: 0.5 of a range of 300 wants the content's edge at
            // -150, so from -60 it shifts by -90. Positions outside 0 to 1 are pulled back by
            // MoveTo.
            const float wantedMin = view->Rect().min[axis] - position[axis] * range[axis];
            anchored[axis] += wantedMin - span.min[axis];
        }
    MoveTo(anchored);
}

void ScrollRect::MoveTo(glm::vec2 anchored) {
    RectTransform* content = _content.Get();
    const RectTransform* view = View();
    if (!content || !view)
        return;
    const glm::vec2 before = content->AnchoredPosition();
    glm::vec2 target = before;
    // An axis that is switched off keeps its position.
    for (int axis = 0; axis < 2; ++axis)
        if (_axes[axis])
            target[axis] = anchored[axis];
    content->SetAnchoredPosition(target);
    // The corners are measured next, so the new position has to be applied first.
    content->Apply();
    // Keep the content's edges at or beyond the viewport's: shift back whatever overshoots.
    const Span span = ContentIn(*content, *view);
    const glm::vec2 range = Range();
    glm::vec2 fix(0);
    // With the view from 0 to 200 and the content from 20 to 520, the fix is -20. Content larger
    // than the view can fall short at one edge only, so one correction is enough.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = view->Rect().min[axis];
        const float high = view->Rect().Max()[axis];
        if (range[axis] <= 0) // nothing to scroll: pinned to the left or the top
            fix[axis] = axis == 0 ? low - span.min[axis] : high - span.max[axis];
        else if (span.min[axis] > low)
            fix[axis] = low - span.min[axis];
        else if (span.max[axis] < high)
            fix[axis] = high - span.max[axis];
    }
    if (fix != glm::vec2(0)) {
        content->SetAnchoredPosition(target + fix);
        content->Apply();
        // Only the corrected axis stops; the other keeps gliding.
        for (int axis = 0; axis < 2; ++axis)
            if (fix[axis] != 0)
                _velocity[axis] = 0;
    }
    // Compared with the position on entry, so a move the edges undid entirely raises no event.
    if (content->AnchoredPosition() != before)
        _valueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Canvas* canvas = GameObject().GetComponentInParent<Canvas>();
    const RectTransform* view = View();
    if (!_content || !canvas || !view)
        return;
    _dragging = true;
    _velocity = glm::vec2(0);
    // From where the finger went down, so the content stays under it past the drag threshold.
    _pointerStart = canvas->ScreenToLocal(*view, event.pressPosition);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Canvas* canvas = GameObject().GetComponentInParent<Canvas>();
    const RectTransform* view = View();
    if (!_dragging || !_content || !canvas || !view)
        return;
    const glm::vec2 before = _content->AnchoredPosition();
    // Measured from the start of the drag, so after pushing past an edge the content moves again
    // only once the pointer has come back.
    MoveTo(_contentStart + canvas->ScreenToLocal(*view, event.position) - _pointerStart);
    const float dt = Time::UnscaledDeltaTime();
    // Weighs the newest speed at 0.8 to smooth out jitter: 100 before and 200 now give 180. The
    // speed comes from the content's real movement, after the edges have held it.
    if (dt > 0)
        _velocity = glm::mix(_velocity, (_content->AnchoredPosition() - before) / dt, 0.8f);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollRect::Update() {
    if (_dragging || !_inertia || _velocity == glm::vec2(0) || !_content)
        return;
    const float dt = Time::UnscaledDeltaTime();
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: two steps
    // of 0.5 s equal one of 1 s.
    _velocity *= std::pow(DecelerationRate, dt);
    // Decay alone approaches zero without a clear end, so slow movement is cut off here.
    if (glm::length(_velocity) < 1)
        _velocity = glm::vec2(0);
    MoveTo(_content->AnchoredPosition() + _velocity * dt);
}

} // namespace Engine
