/*
 * Turns pointer positions and button states into calls on UI handlers, keeping one record per
 * pointer id between frames. Process passes each pointer to Step, which hit-tests its position,
 * updates hovering, and then runs Press, Drag or Release by comparing the new button state with
 * the recorded one. Targets are chosen at press time and kept until release, so a gesture stays
 * with the widgets it began on. Records hold Refs, and Send skips an empty one, so a widget
 * destroyed halfway through a gesture simply gets no more calls.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/PointerHandlers.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

namespace {

// Pixels a held pointer moves before dragging begins.
constexpr float DragThreshold = 10;

// What is remembered about one pointer between frames. The down, click and drag targets are found
// separately and may sit on different objects, such as a button inside a scroll view.
struct Pointer {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool overObject = false;
    Ref<Component> hovered;
    Ref<Component> downTarget;
    Ref<Component> clickTarget;
    Ref<Component> dragTarget;
};

struct State {
    std::map<int, Pointer> pointers;
};

// One state shared by all callers, created on first use.
State& Current() {
    static State state;
    return state;
}

// The nearest live component at or above the object that implements the handler.
template <typename Handler>
Component* Find(Engine::GameObject* object) {
    // Within an object the first matching component wins. A disabled handler is passed over, so
    // the search can end at a parent's handler instead.
    for (Engine::Transform* t = object ? &object->Transform() : nullptr; t; t = t->Parent())
        for (const auto& component : t->GameObject().Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled() && component->IsAlive())
                return component.get();
    return nullptr;
}

// The cast yields null both for an empty target and for a component without this interface. So a
// component found by its down handler hears the release only if it also implements
// PointerUpHandler, and likewise for enter and exit. Whether the target is still enabled is not
// checked again.
template <typename Handler, typename Call>
void Send(const Ref<Component>& target, Call call) {
    if (auto* handler = dynamic_cast<Handler*>(target.Get()))
        call(*handler);
}

void Release(Pointer& pointer, const PointerEvent& event, Engine::GameObject* top) {
    Send<PointerUpHandler>(pointer.downTarget, [&](auto& h) { h.OnPointerUp(event); });
    // Handlers are compared, not hit objects: pressing a button's icon and releasing on its label
    // still clicks if both lead up to the same click handler.
    if (pointer.eligibleForClick && pointer.clickTarget && Find<PointerClickHandler>(top) == pointer.clickTarget.Get())
        Send<PointerClickHandler>(pointer.clickTarget, [&](auto& h) { h.OnPointerClick(event); });
    if (pointer.dragging)
        Send<DragHandler>(pointer.dragTarget, [&](auto& h) { h.OnEndDrag(event); });
    pointer.pressed = pointer.dragging = pointer.eligibleForClick = false;
    pointer.downTarget = pointer.clickTarget = pointer.dragTarget = nullptr;
}

void Hover(Pointer& pointer, const PointerEvent& event, Engine::GameObject* top) {
    Component* entered = Find<PointerEnterHandler>(top);
    // Moving between children that share one enter handler sends nothing, since the handler found
    // is the same.
    if (entered == pointer.hovered.Get())
        return;
    Send<PointerExitHandler>(pointer.hovered, [&](auto& h) { h.OnPointerExit(event); });
    pointer.hovered = entered;
    Send<PointerEnterHandler>(pointer.hovered, [&](auto& h) { h.OnPointerEnter(event); });
}

void Press(Pointer& pointer, const PointerEvent& event, Engine::GameObject* top) {
    // Set even when nothing is under the pointer, so a held pointer that later slides onto a
    // widget does not press it.
    pointer.pressed = true;
    pointer.pressPosition = event.position;
    pointer.eligibleForClick = true;
    pointer.downTarget = Find<PointerDownHandler>(top);
    pointer.clickTarget = Find<PointerClickHandler>(top);
    pointer.dragTarget = Find<DragHandler>(top);
    Send<PointerDownHandler>(pointer.downTarget, [&](auto& h) { h.OnPointerDown(event); });
}

void Drag(Pointer& pointer, const PointerEvent& event) {
    if (!pointer.dragTarget)
        return;
    // Measured from the press point, not per frame: moves of 6 and 6 pixels the same way start the
    // drag on the second frame at 12. OnDrag follows in the same call with that frame's delta of
    // 6, so movement before the threshold is not reported as drag delta.
    if (!pointer.dragging && glm::length(event.position - pointer.pressPosition) >= DragThreshold) {
        pointer.dragging = true;
        Send<DragHandler>(pointer.dragTarget, [&](auto& h) { h.OnBeginDrag(event); });
        // Compares objects rather than components, so a widget that handles both presses and drags
        // through separate components keeps its press and can still click.
        const auto owner = [](const Ref<Component>& c) { return c ? &c->GameObject() : nullptr; };
        // Someone else took the drag: the pressed widget lets go and will not click.
        if (owner(pointer.dragTarget) != owner(pointer.clickTarget) &&
            owner(pointer.dragTarget) != owner(pointer.downTarget)) {
            Send<PointerUpHandler>(pointer.downTarget, [&](auto& h) { h.OnPointerUp(event); });
            pointer.downTarget = pointer.clickTarget = nullptr;
            pointer.eligibleForClick = false;
        }
    }
    if (pointer.dragging && event.delta != glm::vec2(0))
        Send<DragHandler>(pointer.dragTarget, [&](auto& h) { h.OnDrag(event); });
}

void Step(Pointer& pointer, const PointerInput& input, bool first) {
    const std::vector<PointerHit> hits = EventSystem::Hits(input.position);
    Engine::GameObject* top = hits.empty() ? nullptr : hits.front().object.Get();
    // Built before the stored position is overwritten, because delta is the difference between the
    // two. A new pointer has no earlier position, so its delta is 0.
    PointerEvent event{input.id, input.position, first ? glm::vec2(0) : input.position - pointer.position,
                       pointer.pressed ? pointer.pressPosition : input.position, Ref<Engine::GameObject>(top)};
    pointer.position = input.position;
    pointer.overObject = top != nullptr;
    // Hovering is settled first, so a finger that lands on a widget sends enter before down.
    Hover(pointer, event, top);
    if (input.pressed && !pointer.pressed)
        Press(pointer, event, top);
    else if (input.pressed)
        Drag(pointer, event);
    else if (pointer.pressed)
        Release(pointer, event, top);
}

} // namespace

std::vector<PointerHit> EventSystem::Hits(glm::vec2 screen) {
    std::vector<PointerHit> hits;
    std::vector<Canvas*> canvases = Canvas::Sorted();
    // Both loops run backwards because the last thing drawn lies on top; Step relies on the first
    // hit being the topmost.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->RootCanvas().Mode() != CanvasMode::ScreenSpace)
            continue;
        const glm::vec2 point = (*canvas)->ScreenToCanvas(screen);
        const auto& targets = (*canvas)->HitTargets();
        for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
            // The list dates from the last draw, so a graphic may have been destroyed since. The
            // clip is tested in canvas coordinates, the rectangle in the graphic's own, after
            // listToLocal.
            Graphic* graphic = target->graphic.Get();
            const auto& clip = target->clip;
            if (!graphic || (clip && !clip->Contains(point)))
                continue;
            const glm::vec2 local(target->listToLocal * glm::vec4(point, 0, 1));
            if (target->rect.Contains(local))
                hits.push_back({Ref<Engine::GameObject>(graphic->GameObject()), target->graphic,
                                graphic->GameObject().Layer(), (*canvas)->SortingOrder(), target->interactable});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverUI(glm::vec2 screen, Layers::Mask ignored) {
    const auto hits = Hits(screen);
    // Any hit on a layer outside the mask counts, even one beneath an ignored object. This tests
    // afresh, while IsPointerOverGameObject reads the result of the last Process.
    return std::any_of(hits.begin(), hits.end(),
                       [&](const PointerHit& hit) { return !Layers::Contains(ignored, hit.layer); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const auto& known = Current().pointers;
    const auto it = known.find(pointerId);
    return it != known.end() && it->second.overObject;
}

void EventSystem::Process(std::span<const PointerInput> pointers) {
    auto& known = Current().pointers;
    for (const PointerInput& input : pointers) {
        // Has to be read before known[input.id], which inserts the record.
        const bool first = !known.contains(input.id);
        Step(known[input.id], input, first);
    }
    // A finger that left the screen is a release where it was last seen.
    for (auto it = known.begin(); it != known.end();) {
        const bool present =
            std::any_of(pointers.begin(), pointers.end(), [&](const PointerInput& p) { return p.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Ends any press through the normal path. ProcessInput leaves out ended touches, so a
        // lifted finger arrives here, and its click is sent from this step.
        Step(it->second, {it->first, it->second.position, false}, false);
        // Step has just hovered at the last position, so a widget there still counts as entered
        // and needs its own exit before the record is erased.
        PointerEvent gone;
        gone.pointerId = it->first;
        gone.position = it->second.position;
        Send<PointerExitHandler>(it->second.hovered, [&](auto& h) { h.OnPointerExit(gone); });
        it = known.erase(it);
    }
}

// Finger ids are shifted by one to keep 0 for the mouse. While there are touches the mouse is not
// listed, so Process treats it as a pointer that has gone.
void EventSystem::ProcessInput() {
    std::vector<PointerInput> pointers;
    // A finger also drives the mouse's first button; fingers, when there are any, speak for themselves.
    for (const Touch& touch : Input::Touches())
        if (touch.phase != TouchPhase::Ended)
            pointers.push_back({touch.fingerId + 1, touch.position, true});
    if (Input::TouchCount() == 0)
        pointers.push_back({0, Input::MousePosition(), Input::GetMouseButton(0)});
    Process(pointers);
}

// No up, exit or end-drag is sent. A button still held at the next Process counts as a new press.
void EventSystem::Reset() { Current() = State{}; }

} // namespace Engine
