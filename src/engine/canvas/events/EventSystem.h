#pragma once
// EventSystem: turns pointer input into UI events. Each frame the host hands it every pointer (Process); it
// hit-tests the live screen-space canvases as last drawn and calls the handlers of the topmost object: enter and
// exit, down and up, click, and begin-drag, drag and end-drag once a held pointer moves past the threshold.
// A drag taken by a handler other than the pressed one (a scroll view under a button) cancels the click.
// Hits lists everything under a point, topmost first, with its layer, so callers can skip layers such as
// "IgnorePointerOver". Misuse: calling Process twice a frame (deltas and clicks would be wrong).
#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <map>
#include <span>
#include <vector>

namespace Engine {

class Graphic;

struct PointerHit {
    Ref<Engine::GameObject> object;
    Ref<Engine::Graphic> graphic;
    int layer = 0;
    int sortingOrder = 0;
    bool interactable = true; // no canvas group above says otherwise
};

class EventSystem {
public:
    // Everything under a screen point, topmost first (canvases by sorting order, then draw order).
    static std::vector<PointerHit> Hits(glm::vec2 screen);
    // Whether a pointer is over a UI object whose layer is not in the mask.
    static bool IsPointerOverUI(glm::vec2 screen, Layers::Mask ignored = 0);

    // Whether a pointer (0 the mouse, fingers from 1) was over a UI object when input was last processed.
    static bool IsPointerOverGameObject(int pointerId = 0);

    static void Process(std::span<const PointerInput> pointers);
    // Process with this frame's input: the fingers on the screen, or else the mouse. The frame loop's UI step.
    static void ProcessInput();
    // Forgets every pointer; the engine's start hooks call this.
    static void Reset();
};

} // namespace Engine
