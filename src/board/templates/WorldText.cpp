/*
 * Builds two nested objects: an outer canvas that is sized, placed and laid flat, and a label
 * stretched to fill it, which is returned for the caller to give its text.
 */
#include "board/templates/WorldText.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Game {

// A world-space canvas of 100 canvas units per world unit, turned to face the camera above.
Engine::Label& WorldText(Engine::GameObject& parent, glm::vec2 size, float fontSize, glm::vec4 color, glm::vec3 at) {
    Engine::GameObject& object = parent.Scene().CreateObject("Text", &parent.Transform());
    // The factor 100 here and the scale 0.01 below must stay each other's inverse: a width of 2
    // becomes 200 canvas units, then 2 units again under an unscaled parent.
    object.AddComponent<Engine::RectTransform>().SetSizeDelta(size * 100.0f);
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetMode(Engine::CanvasMode::WorldSpace);
    canvas.SetWorldPixelsPerUnit(2.0f);
    object.Transform().SetLocalPosition(at);
    object.Transform().SetLocalEulerAngles({90, 0, 0});
    object.Transform().SetLocalScale(glm::vec3(0.01f));
    Engine::GameObject& text = parent.Scene().CreateObject("Label", &object.Transform());
    text.AddComponent<Engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<Engine::Label>();
    Engine::TextStyle style;
    style.size = fontSize;
    style.minSize = fontSize * 0.5f;
    style.shrinkToFit = true;
    label.SetStyle(style);
    label.SetColor(color);
    return label;
}

} // namespace Game
