#include "playtest/driver/TextCheck.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace Playtest::TextCheck {

namespace {

std::string PathOf(const Engine::Transform& transform) {
    std::string path = transform.GameObject().Name();
    for (const Engine::Transform* parent = transform.Parent(); parent; parent = parent->Parent())
        path = parent->GameObject().Name() + "/" + path;
    return path;
}

// As the canvas walk multiplies it: a text under a group faded to nothing was not drawn, and its layout is old.
float GroupAlpha(const Engine::Transform& transform) {
    float alpha = 1;
    for (const Engine::Transform* at = &transform; at; at = at->Parent()) {
        for (const Engine::CanvasGroup* group : at->GameObject().GetComponents<Engine::CanvasGroup>())
            if (group->Enabled())
                alpha *= group->Alpha();
        if (at->GameObject().GetComponent<Engine::Canvas>())
            break;
    }
    return alpha;
}

// Rounding of the pixel size may leave a shrunk text a hair under its minimum.
constexpr float SizeSlack = 0.5f;

std::optional<std::string> Fault(const Engine::Label& label, bool onScreen) {
    const Engine::TextLayout* layout = label.LastLayout();
    if (!layout || label.Text().empty() ||
        label.Color().a * label.Tint().a * GroupAlpha(label.GameObject().Transform()) <= 0)
        return std::nullopt;
    if (std::ranges::any_of(layout->glyphs, [](const Engine::LaidGlyph& glyph) { return glyph.glyph == 0; }))
        return "has a glyph no face draws";
    if (!layout->fits)
        return fmt::format("overflows its box ({:.0f}x{:.0f} in {:.0f}x{:.0f})", layout->extent.x, layout->extent.y,
                           label.Rect().Size().x, label.Rect().Size().y);
    // Names on the board are fitted to their room's open floor, which may take them below a screen's minimum.
    if (onScreen && label.Style().shrinkToFit && layout->size < label.Style().minSize - SizeSlack)
        return fmt::format("is shrunk to {:.0f}, below its smallest size {:.0f}", layout->size, label.Style().minSize);
    return std::nullopt;
}

} // namespace

std::vector<std::string> Unreadable() {
    std::vector<std::string> faults;
    std::set<const Engine::Label*> seen; // nested canvases list their labels again
    for (const Engine::Canvas* canvas : Engine::Canvas::Sorted())
        for (const Engine::Label* label : canvas->GameObject().GetComponentsInChildren<Engine::Label>())
            if (seen.insert(label).second)
                if (const std::optional<std::string> fault =
                        Fault(*label, canvas->Mode() == Engine::CanvasMode::ScreenSpace))
                    faults.push_back(fmt::format("the text \"{}\" at {} {}", label->Text(),
                                                 PathOf(label->GameObject().Transform()), *fault));
    return faults;
}

} // namespace Playtest::TextCheck
