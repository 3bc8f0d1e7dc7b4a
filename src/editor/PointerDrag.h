#pragma once
// PointerDrag: the mouse drag that the name and prop editors share. A press takes what lies under the pointer and
// keeps its offset from the snapped pointer; while the button is held it follows the pointer, snapped in x and z to
// the pitch unless Control is held; the release lets go. The pointer is read on the plane of the main camera's near
// clip, so offsets, not the read depth, carry the thing's own height.
// Misuse: stepping it with no main camera.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace StageEdit {

class PointerDrag {
public:
    explicit PointerDrag(float snapDistance = 0.1f) : _snapDistance(snapDistance) {}

    // x and z to the nearest multiple of the pitch, halves to even; y as it is.
    glm::vec3 Snap(glm::vec3 point) const;
    // The pointer as a world point at the main camera's near clip, snapped when asked.
    glm::vec3 GetMouseWorldPosition(bool bSnap) const;
    static bool PointerOnScreen();

    // One frame of the drag; pick answers what lies under the pointer. Returns what a press took this frame.
    template <typename T, typename Pick>
    T* Step(Engine::Ref<T>& dragged, Pick pick) {
        if (!PointerOnScreen())
            return nullptr;
        if (Pressed()) {
            dragged = pick();
            if (dragged)
                _offset = dragged->Transform().Position() - GetMouseWorldPosition(true);
            return dragged.Get();
        }
        if (Released())
            dragged = nullptr;
        else if (Held() && dragged)
            dragged->Transform().SetPosition(Follow());
        return nullptr;
    }

private:
    static bool Pressed();
    static bool Released();
    static bool Held();
    // Where the dragged thing goes this frame.
    glm::vec3 Follow() const;

    float _snapDistance;
    glm::vec3 _offset{0};
};

} // namespace StageEdit
