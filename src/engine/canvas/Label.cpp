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
    const Engine::Rect box = Rect().Rect();
    // Glyph corners on whole screen pixels keep one texel on one pixel, which is what keeps text sharp.
    if (_shadow) {
        const glm::vec4 color = _shadow->color * glm::vec4(1, 1, 1, DrawColor().a);
        PaintGlyphs(painter, painter.PixelSnap(box.min + _shadow->offset), color);
    }
    PaintGlyphs(painter, painter.PixelSnap(box.min), DrawColor());
}

void Label::PaintGlyphs(Painter& painter, glm::vec2 origin, glm::vec4 color) {
    const TextLayout& layout = Layout(painter.PixelsPerUnit());
    const float unit = layout.unitsPerPixel;
    for (const LaidGlyph& glyph : layout.glyphs) {
        const auto region = Glyphs::Find(painter.Atlas(), *glyph.font, glyph.glyph, layout.pixelSize);
        if (!region || region->size.x == 0)
            continue;
        const glm::vec2 pen = glm::round(glyph.pen / unit);
        const glm::vec2 low(pen.x + static_cast<float>(region->offset.x),
                            pen.y + static_cast<float>(region->offset.y - region->size.y));
        const Engine::Rect quad{origin + low * unit, glm::vec2(region->size) * unit};
        painter.Quad(quad, region->uvMin, region->uvMax, color, painter.Atlas().Texture());
    }
}

} // namespace Engine
