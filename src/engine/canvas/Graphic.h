#pragma once
// Graphic: a UI component that draws into its canvas and may take pointer hits.
// Its colour is multiplied by a tint that buttons cross-fade between their states, and by the alpha of the
// canvas groups above it. Only graphics of active objects are visited, so hidden screens cost nothing.
// Misuse: drawing outside Paint; changing colours through the tint (the next button state overwrites it).
#include "engine/canvas/Painter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class Graphic : public Component {
public:
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint) { _tint = tint; }
    // Whether pointer hits stop at this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The object's rectangle; every UI object has a RectTransform.
    const RectTransform& Rect() const;

    // Fills the draw list; the painter already carries the object's matrix, alpha and clip.
    virtual void Paint(Painter& painter) = 0;

protected:
    glm::vec4 DrawColor() const { return _color * _tint; }

private:
    glm::vec4 _color{1};
    glm::vec4 _tint{1};
    bool _raycastTarget = true;
};

// Colours from "#RRGGBB" or "#RRGGBBAA", as the look is written; anything else is opaque magenta, and logged.
glm::vec4 ParseColor(std::string_view hex);

} // namespace Engine
