/*
 * Turns the objects below a canvas into a draw list and a list of hit targets. Fill places the
 * root rectangle, folds in the canvas groups above, then starts a Walk that goes parent first and
 * hands alpha, flags and clip down by value. Enabled canvases sit in one process-wide list, from
 * which Sorted and BuildAll take theirs. Build and BuildAll both compare the shared atlas's
 * generation before and after filling, since a repack leaves earlier texture coordinates stale.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/WorldCanvasDrawer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

struct Live {
    // Kept in the order of enabling, which decides between canvases of equal sorting order.
    std::vector<Ref<Canvas>> canvases;
    std::uint64_t counter = 0;
};

Live& Registry() {
    static Live live;
    return live;
}

// Adding the missing rectangle here means Graphic::Rect finds one, instead of throwing, once the
// walk reaches an object's graphics.
RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    return object.AddComponent<RectTransform>();
}

// All four corners are transformed because the matrix may rotate. A unit square about the origin
// turned by 45 degrees spans about 1.41 each way, but its low and high corners alone would give a
// box of no width.
Rect Bounds(const glm::mat4& matrix, const Rect& rect) {
    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    glm::vec2 min(std::numeric_limits<float>::max());
    glm::vec2 max(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)}) {
        const glm::vec2 placed(matrix * glm::vec4(corner, 0, 1));
        min = glm::min(min, placed);
        max = glm::max(max, placed);
    }
    return {min, max - min};
}

} // namespace

// What the canvas groups and masks above an object pass down to it.
struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

struct Canvas::Walk {
    Canvas& canvas;
    Painter painter;
    glm::mat4 listFromWorld;
    // Only used to measure scale: in world space listFromWorld is the identity, so it cannot tell
    // how large a canvas unit is.
    glm::mat4 canvasFromWorld;

    // Flags can only be switched off on the way down, so an inner group cannot re-enable what an
    // outer one disabled. Alphas of 0.5 and 0.5 give 0.25.
    static Inherited Apply(const CanvasGroup& group, Inherited state) {
        state.alpha *= group.Alpha();
        state.interactable = state.interactable && group.Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
        return state;
    }

    // The state is a copy, so what a group or mask changes here reaches this object's children but
    // not its siblings.
    void Visit(Engine::GameObject& object, Inherited state, bool isRoot) {
        RectTransform& rect = RectOf(object);
        // PlaceRoot has already applied the root's rectangle.
        if (!isRoot)
            rect.Apply();
        // Arranging comes before the world matrix and the graphics, because a layout that fits its
        // content may resize this very object.
        if (auto* layout = object.GetComponent<LayoutGroup>(); layout && layout->Enabled())
            layout->Arrange();
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->Enabled())
                state = Apply(*group, state);

        const glm::mat4& world = object.Transform().LocalToWorld();
        const glm::mat4 toList = listFromWorld * world;
        // The length of the matrix's x column: canvas units per local unit along x.
        const float scale = glm::length(glm::vec3((canvasFromWorld * world)[0]));
        painter.SetMatrix(toList, scale);
        painter.SetAlpha(state.alpha);
        painter.SetClip(state.clip);
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled())
                continue;
            // At zero alpha the painting is skipped, but the graphic can still become a hit target
            // below.
            if (state.alpha > 0)
                graphic->Paint(painter);
            if (graphic->RaycastTarget() && state.blocksRaycasts)
                canvas._hitTargets.push_back({Ref<Graphic>(graphic), glm::inverse(toList), graphic->Rect().Rect(),
                                              state.clip, state.interactable});
        }
        // The mask is applied after this object's own graphics, so it clips only the children.
        // When it misses the inherited clip entirely, an empty rectangle is passed on, because no
        // clip at all would mean unclipped.
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            const Rect bounds = Bounds(toList, rect.Rect());
            state.clip = state.clip ? state.clip->Intersect(bounds).value_or(Rect{bounds.min, {0, 0}}) : bounds;
        }
        for (Engine::Transform* child : object.Transform().Children()) {
            Engine::GameObject& next = child->GameObject();
            // A nested canvas is left out because it fills its own draw list.
            if (next.ActiveSelf() && !next.GetComponent<Canvas>())
                Visit(next, state, false);
        }
    }
};

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    if (mode == CanvasMode::WorldSpace && !GetComponent<WorldCanvasDrawer>())
        GameObject().AddComponent<WorldCanvasDrawer>();
}

// The smaller ratio wins, so the whole reference area fits: a 540 by 1200 screen gives min(0.5,
// 0.625) = 0.5.
float Canvas::ScaleFactor() const {
    if (_mode == CanvasMode::WorldSpace)
        return _worldPixelsPerUnit;
    const glm::vec2 screen(CanvasScreen::Size());
    return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
}

// A root screen-space canvas covers the whole screen, so the axis with room to spare exceeds the
// reference: 540 by 1200 pixels at scale 0.5 is 1080 by 2400 units. Nested and world-space
// canvases use their own rectangle.
glm::vec2 Canvas::Size() const {
    if (&RootCanvas() != this || _mode == CanvasMode::WorldSpace)
        if (const auto* rect = GetComponent<RectTransform>())
            return rect->Size();
    return glm::vec2(CanvasScreen::Size()) / RootCanvas().ScaleFactor();
}

// Goes on to the top of the hierarchy instead of stopping at the first canvas found, so the
// outermost one wins.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Engine::Transform* t = GameObject().Transform().Parent(); t; t = t->Parent())
        if (const Canvas* above = t->GameObject().GetComponent<Canvas>())
            root = above;
    return *root;
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return screen / RootCanvas().ScaleFactor(); }
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const { return canvas * RootCanvas().ScaleFactor(); }

// Canvas points count from the bottom-left, while the root's local origin is its centre. On a 1080
// by 1920 canvas, (0, 0) becomes local (-540, -960).
glm::vec3 Canvas::CanvasToWorld(glm::vec2 canvas) const {
    const Canvas& root = RootCanvas();
    return root.Transform().TransformPoint(glm::vec3(canvas - root.Size() / 2.0f, 0));
}

glm::vec2 Canvas::WorldToCanvas(glm::vec3 world) const {
    const Canvas& root = RootCanvas();
    return glm::vec2(root.Transform().InverseTransformPoint(world)) + root.Size() / 2.0f;
}

glm::vec2 Canvas::ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const {
    const glm::vec3 world = CanvasToWorld(ScreenToCanvas(screen));
    return glm::vec2(rect.Transform().InverseTransformPoint(world));
}

glm::mat4 Canvas::ScreenProjection() const {
    const glm::vec2 size = RootCanvas().Size();
    return glm::ortho(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f);
}

// Has to agree with ScreenProjection, which puts zero at the bottom-left: the root's transform is
// undone, then its centre is moved to half the size.
glm::mat4 Canvas::ListFromWorld() const {
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::WorldSpace)
        return glm::mat4(1);
    return glm::translate(glm::mat4(1), glm::vec3(root.Size() / 2.0f, 0)) * root.Transform().WorldToLocal();
}

void Canvas::PlaceRoot() {
    RectTransform& rect = RectOf(GameObject());
    if (&RootCanvas() != this) {
        rect.Apply();
        return;
    }
    if (_mode == CanvasMode::ScreenSpace) {
        const glm::vec2 size = Size();
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect.SetPivot(glm::vec2(0.5f));
        rect.SetSizeDelta(size);
        // Makes the canvas exactly as tall as the UI camera's view: with a half height of 5 and
        // 1920 units, one unit is 10 / 1920, about 0.0052 world units.
        const float worldPerUnit = 2 * CanvasScreen::UiCameraSize() / size.y;
        // Written only on a difference, so an unchanged screen leaves the transform alone.
        if (Transform().LocalScale() != glm::vec3(worldPerUnit))
            Transform().SetLocalScale(glm::vec3(worldPerUnit));
        if (Transform().LocalPosition() != glm::vec3(0))
            Transform().SetLocalPosition(glm::vec3(0));
    }
    rect.Apply();
}

void Canvas::Fill() {
    _draw.Clear();
    _hitTargets.clear();
    PlaceRoot();
    Inherited state;
    // The walk starts at this canvas's own object, so groups on its ancestors are added here.
    // Going upwards is fine, as multiplying and and-ing give the same result in either order.
    for (const Engine::Transform* t = Transform().Parent(); t; t = t->Parent())
        for (const CanvasGroup* group : t->GameObject().GetComponents<CanvasGroup>())
            if (group->Enabled())
                state = Walk::Apply(*group, state);
    const Canvas& root = RootCanvas();
    Walk walk{*this, Painter(_draw, Atlas::Shared(), root.ScaleFactor()), ListFromWorld(),
              root.Transform().WorldToLocal()};
    walk.painter.SetSnapping(root._mode == CanvasMode::ScreenSpace);
    walk.Visit(GameObject(), state, true);
}

void Canvas::Build() {
    const int generation = Atlas::Shared().Generation();
    Fill();
    // The atlas was packed afresh midway: what was filled before points at old places.
    if (Atlas::Shared().Generation() != generation)
        Fill();
}

void Canvas::Awake() { RectOf(GameObject()); }

void Canvas::OnEnable() { Registry().canvases.emplace_back(this); }

// Also sweeps out entries whose canvas no longer exists.
void Canvas::OnDisable() {
    std::erase_if(Registry().canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

namespace {

// Sorts by a key, ties in their present order.
template <typename Key>
void SortStable(std::vector<Canvas*>& canvases, Key key) {
    std::vector<std::pair<Canvas*, std::size_t>> ranked;
    ranked.reserve(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i)
        ranked.emplace_back(canvases[i], i);
    // std::sort does not keep ties in order, so the original index breaks them: keys 1, 0, 1 for
    // A, B, C give B, A, C.
    std::sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
        const auto keyA = key(a.first);
        const auto keyB = key(b.first);
        return keyA != keyB ? keyA < keyB : a.second < b.second;
    });
    for (std::size_t i = 0; i < canvases.size(); ++i)
        canvases[i] = ranked[i].first;
}

} // namespace

// The pointers are borrowed and hold only as long as the canvases live.
std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : Registry().canvases)
        if (Canvas* c = canvas.Get(); c && c->IsActiveAndEnabled())
            live.push_back(c);
    SortStable(live, [](const Canvas* c) { return c->_sortingOrder; });
    return live;
}

void Canvas::BuildAll() {
    std::vector<Canvas*> live = Sorted();
    // Counts all ancestors, not just canvases; that is enough, as a nested canvas always lies
    // deeper than the one around it.
    const auto depth = [](const Canvas* canvas) {
        int levels = 0;
        for (const Engine::Transform* t = canvas->Transform().Parent(); t; t = t->Parent())
            ++levels;
        return levels;
    };
    SortStable(live, depth);
    const int generation = Atlas::Shared().Generation();
    // Fill is used instead of Build, because a repack during one canvas also spoils those filled
    // before it; one check after the loop covers the whole list.
    for (Canvas* canvas : live)
        canvas->Fill();
    // Canvases filled before the atlas was packed afresh point at old places; once more finds them all packed.
    if (Atlas::Shared().Generation() != generation)
        for (Canvas* canvas : live)
            canvas->Fill();
}

} // namespace Engine
