/*
 * Asks the atlas for a glyph image, passing a function that rasterises it into RGBA pixels. The
 * key joins font id, glyph and pixel size, since glyph indices mean something only within one
 * face.
 */
#include "engine/canvas/text/Glyphs.h"

#include <fmt/format.h>

namespace Engine::Glyphs {

std::optional<AtlasRegion> Find(Atlas& atlas, const Font& font, std::uint32_t glyph, int pixelSize) {
    return atlas.Find(fmt::format("glyph:{}:{}:{}", font.Id(), glyph, pixelSize), [&]() -> std::optional<AtlasPixels> {
        const GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize);
        AtlasPixels pixels{bitmap.width, bitmap.height, {}, {bitmap.left, bitmap.top}};
        pixels.rgba.reserve(bitmap.coverage.size() * 4);
        for (std::uint8_t coverage : bitmap.coverage)
            pixels.rgba.insert(pixels.rgba.end(), {255, 255, 255, coverage});
        return pixels;
    });
}

} // namespace Engine::Glyphs
