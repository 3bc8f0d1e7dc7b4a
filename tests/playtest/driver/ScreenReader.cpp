/*
 * Answers what is visible and what can be pressed from the canvases and the event system's own hit
 * test, so a press the driver plans meets the same covers as one the game receives. Buttons are
 * filtered by state first and by a hit test at their centre last. Points go from world corners
 * through the root canvas to screen pixels, the units the pointer uses.
 */
#include "playtest/driver/ScreenReader.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "ui/standins/UIBannerStrip.h"
#include "ui/widgets/UICoin.h"

#include <algorithm>

namespace Playtest {
namespace {

bool IsScreenCanvas(const Engine::Canvas& canvas) {
    return &canvas.RootCanvas() == &canvas && canvas.Mode() == Engine::CanvasMode::ScreenSpace;
}

// The banner strip and the coin counter lie over every screen; neither names one.
bool IsOverEveryScreen(const Engine::Canvas& canvas) {
    const std::string& name = canvas.GameObject().Name();
    return name == Game::UI::UIBannerStrip::ScreenName || name == Game::UI::UICoin::ScreenName;
}

// The far edges are outside: on a 540 pixel wide screen, x may be 0 but not 540.
bool OnScreen(glm::vec2 point) {
    const glm::vec2 size(Engine::Input::ScreenSize());
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

// Climbs from the part through its parents, so the object counts as part of itself, and a label or
// icon counts as part of its button.
bool IsPartOf(const Engine::GameObject& part, const Engine::GameObject& whole) {
    for (const Engine::Transform* t = &part.Transform(); t; t = t->Parent())
        if (&t->GameObject() == &whole)
            return true;
    return false;
}

} // namespace

std::optional<std::string> ScreenReader::TopScreen() {
    const std::vector<Engine::Canvas*> canvases = Engine::Canvas::Sorted();
    // Walks the sorted canvases from the back of the list, where the topmost is. One without draw
    // commands is passed over, since an open but empty canvas shows the player nothing.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (IsScreenCanvas(**canvas) && !(*canvas)->Draw().commands.empty() && !IsOverEveryScreen(**canvas))
            return (*canvas)->GameObject().Name();
    return std::nullopt;
}

std::vector<SeenButton> ScreenReader::Buttons() {
    std::vector<SeenButton> seen;
    for (Game::UI::UIAppButton* button : Engine::SceneManager::FindObjectsOfType<Game::UI::UIAppButton>()) {
        const Engine::GameObject& object = button->GameObject();
        // Centre uses the rect and the canvas without checking them, so objects lacking either are
        // dropped before it is called.
        if (!object.ActiveInHierarchy() || !button->IsInteractable() || !object.GetComponent<Engine::RectTransform>() ||
            !object.GetComponentInParent<Engine::Canvas>())
            continue;
        const glm::vec2 centre = Centre(object);
        if (!OnScreen(centre) || !PressLandsOn(centre, object))
            continue;
        const Engine::Canvas& root = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
        seen.push_back({Engine::Ref<Game::UI::UIAppButton>(*button), object.Name(), root.GameObject().Name(), centre});
    }
    return seen;
}

glm::vec2 ScreenReader::Centre(const Engine::GameObject& object) {
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre.
    const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
    const Engine::Canvas& canvas = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
    return canvas.CanvasToScreen(canvas.WorldToCanvas((corners[0] + corners[2]) * 0.5f));
}

// The object needs a RectTransform and a canvas above it, as for Centre.
std::optional<glm::vec2> ScreenReader::ReachablePoint(const Engine::GameObject& object) {
    const glm::vec2 centre = Centre(object);
    if (OnScreen(centre) && PressLandsOn(centre, object))
        return centre;
    const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
    const Engine::Canvas& canvas = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
    // Tries twelve points, at middle height first in each column. With opposite corners at (100,
    // 200) and (300, 260), the first is (130, 230).
    for (const float u : {0.15f, 0.3f, 0.7f, 0.85f})
        for (const float v : {0.5f, 0.25f, 0.75f}) {
            const glm::vec3 world = corners[0] + (corners[2] - corners[0]) * glm::vec3(u, v, 0.5f);
            const glm::vec2 point = canvas.CanvasToScreen(canvas.WorldToCanvas(world));
            if (OnScreen(point) && PressLandsOn(point, object))
                return point;
        }
    return std::nullopt;
}

bool ScreenReader::PressLandsOn(glm::vec2 point, const Engine::GameObject& object) {
    const Engine::Layers::Mask passing = Engine::Layers::MaskOf({"IgnorePointerOver"});
    // The first hit that decides ends the search: the object's own part gives its interactable
    // flag, and anything else outside the passing layer is a cover. With no hits left, the press
    // lands on nothing.
    for (const Engine::PointerHit& hit : Engine::EventSystem::Hits(point)) {
        if (!hit.object)
            continue;
        // A button of an overlay (an extension's buy cell) takes the press; the rest of an overlay lets it by.
        if (IsPartOf(*hit.object, object))
            return hit.interactable;
        if (!Engine::Layers::Contains(passing, hit.layer))
            return false;
    }
    return false;
}

} // namespace Playtest
