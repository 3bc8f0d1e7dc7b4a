#pragma once
// Canvas: the root of a UI tree. It lays out the tree's rectangles, fills one draw list from the active objects
// below it (inactive subtrees are never visited, so hidden screens cost nothing) and keeps the hit targets the
// event system tests pointers against.
// A screen-space canvas is laid out on a 1080 by 1920 reference, scaled to fit the screen, and its root sits in
// front of the UI camera, whose orthographic size (CanvasScreen::UiCameraSize, 5 by default) is half the screen's
// height in world units. Its draw list is in canvas units from the bottom-left. A world-space canvas keeps its own
// transform and size; its draw list is in world units. A canvas under another canvas draws separately, in the same
// space, with its own sorting. Build runs in the frame's drawing phase (BuildAll); Misuse: reading Draw() before the
// first build.
#include "engine/canvas/Painter.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine {

class Graphic;
class RectTransform;

enum class CanvasMode { ScreenSpace, WorldSpace };

// A graphic that takes pointer hits, as drawn in the last build.
struct HitTarget {
    Ref<Graphic> graphic;
    glm::mat4 listToLocal{1};
    Rect rect;                // in the graphic's own space
    std::optional<Rect> clip; // in the draw list's space
    bool interactable = true; // no canvas group above says otherwise
};

class Canvas final : public Component {
public:
    static constexpr glm::vec2 ReferenceSize{1080, 1920};

    CanvasMode Mode() const { return _mode; }
    // World space also adds the component that hands the canvas to the cameras.
    void SetMode(CanvasMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // For world-space canvases: screen pixels per canvas unit to rasterise text and icons at.
    void SetWorldPixelsPerUnit(float value) { _worldPixelsPerUnit = value; }

    // Screen pixels per canvas unit (screen space); the size of the canvas in canvas units.
    float ScaleFactor() const;
    glm::vec2 Size() const;
    // The canvas this one is drawn in the space of: itself, or the topmost canvas above it.
    const Canvas& RootCanvas() const;

    // Point conversion for screen-space canvases, as of the last build. Screen points are pixels, y up from the
    // bottom-left.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    glm::vec3 CanvasToWorld(glm::vec2 canvas) const;
    glm::vec2 WorldToCanvas(glm::vec3 world) const;
    // A screen point in a rectangle's own space (the space of its Rect()).
    glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const;

    void Build();
    const DrawList& Draw() const { return _draw; }
    // For a screen-space canvas, the projection its draw list is drawn with (canvas units onto the whole screen);
    // a world-space canvas is drawn with the camera's view and projection instead.
    glm::mat4 ScreenProjection() const;
    const std::vector<HitTarget>& HitTargets() const { return _hitTargets; }

    // Live canvases (active and enabled), lowest sorting order first, ties in the order they became live.
    static std::vector<Canvas*> Sorted();
    // Builds every live canvas, outer ones first; the frame loop calls this before drawing.
    static void BuildAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Walk;
    void Fill();
    void PlaceRoot();
    glm::mat4 ListFromWorld() const;

    CanvasMode _mode = CanvasMode::ScreenSpace;
    int _sortingOrder = 0;
    float _worldPixelsPerUnit = 1;
    DrawList _draw;
    std::vector<HitTarget> _hitTargets;
};

} // namespace Engine
