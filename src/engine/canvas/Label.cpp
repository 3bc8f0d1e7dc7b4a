#include "engine/canvas/Label.h"

#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Glyphs.h"
#include "engine/core/Log.h"

namespace Engine {

const TextLayout& Label::Layout(float pixelsPerUnit) {
    Key key{_text, _style, Rect().Size(), pixelsPerUnit, Fonts::Generation()};
    if (_key != key) {
        try {
            _layout = LayOutText(_text, _style, key.box, pixelsPerUnit);
        } catch (const FontMissingError& error) {
            // Said once per change, not every frame; the boot check is what stops the game.
            Log::Error(error.what());
            _layout = TextLayout{};
        }
        _key = std::move(key);
    }
    return _layout;
}

void Label::Paint(Painter& painter) {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const TextLayout& layout = Layout(pixelsPerUnit);
    const Engine::Rect box = Rect().Rect();
    // Glyph corners on whole screen pixels keep one texel on one pixel, which is what keeps text sharp.
    const glm::vec2 origin = painter.PixelSnap(box.min);
    const float unit = layout.unitsPerPixel;
    for (const LaidGlyph& glyph : layout.glyphs) {
        const auto region = Glyphs::Find(painter.Atlas(), *glyph.font, glyph.glyph, layout.pixelSize);
        if (!region || region->size.x == 0)
            continue;
        const glm::vec2 pen = glm::round(glyph.pen / unit);
        const glm::vec2 low(pen.x + static_cast<float>(region->offset.x),
                            pen.y + static_cast<float>(region->offset.y - region->size.y));
        const Engine::Rect quad{origin + low * unit, glm::vec2(region->size) * unit};
        painter.Quad(quad, region->uvMin, region->uvMax, DrawColor(), painter.Atlas().Texture());
    }
}

} // namespace Engine
