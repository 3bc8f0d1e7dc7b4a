/*
 * Opens one font face in FreeType, gives HarfBuzz a view of the same face, and turns text into
 * positioned glyphs and glyphs into coverage bitmaps. Metrics, Shape and Rasterise share one pixel
 * size on the face and set it before reading anything, so calls at different sizes can be mixed in
 * any order. Results are copied out as plain values, so a later change of size leaves them intact.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <stdexcept>

namespace Engine {

namespace {

FT_Library Library() {
    // FreeType's library lives for the process: faces may outlive any one engine start.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0)
            throw std::runtime_error("FreeType could not start");
        return created;
    }();
    return library;
}

// Counts up from 1; a closed face does not give its number back.
int NextId() {
    static int next = 0;
    return ++next;
}

} // namespace

struct Font::Handles {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    // The size last set on the face. It starts at 0 so that the constructor's first SetPixelSize
    // is not skipped.
    mutable int pixelSize = 0;
};

Font::Font(const std::string& path, int faceIndex) : _path(path), _id(NextId()), _handles(std::make_unique<Handles>()) {
    if (FT_New_Face(Library(), path.c_str(), faceIndex, &_handles->face) != 0)
        throw std::runtime_error("cannot read font " + path);
    // The shaper holds its own reference to the face, which the destructor gives up before
    // releasing the face itself.
    _handles->shaper = hb_ft_font_create_referenced(_handles->face);
    SetPixelSize(32);
}

Font::~Font() {
    hb_font_destroy(_handles->shaper);
    FT_Done_Face(_handles->face);
}

bool Font::HasCharacter(char32_t character) const { return FT_Get_Char_Index(_handles->face, character) != 0; }

void Font::SetPixelSize(int pixelSize) const {
    if (_handles->pixelSize == pixelSize)
        return;
    // A width of 0 means "same as the height". HarfBuzz keeps a scale taken from the face, so
    // without the call after this one advances would stay at the previous size.
    FT_Set_Pixel_Sizes(_handles->face, 0, static_cast<FT_UInt>(pixelSize));
    hb_ft_font_changed(_handles->shaper);
    _handles->pixelSize = pixelSize;
}

FontMetrics Font::Metrics(int pixelSize) const {
    SetPixelSize(pixelSize);
    const FT_Size_Metrics& m = _handles->face->size->metrics;
    // FreeType measures in 1/64 pixel, so 1920 becomes 30. Its descender is negative below the
    // baseline, hence the change of sign.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t start, std::size_t length,
                                     std::string_view language, int pixelSize) const {
    SetPixelSize(pixelSize);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in with the run marked as a part of it, so HarfBuzz sees the
    // neighbouring characters as context.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in script and direction from the text; the language set above is kept.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(position[i].x_advance) / 64.0f,
                          static_cast<float>(position[i].x_offset) / 64.0f,
                          static_cast<float>(position[i].y_offset) / 64.0f});
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, int pixelSize) const {
    SetPixelSize(pixelSize);
    GlyphBitmap bitmap;
    // A glyph that fails to load gives an empty 0 by 0 bitmap, not an exception.
    if (FT_Load_Glyph(_handles->face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return bitmap;
    const FT_GlyphSlot slot = _handles->face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    // Source rows lie pitch bytes apart, which can be more than the width, so they are packed
    // here: with width 5 and pitch 8, row 1 is read from byte 8 and written at 5.
    for (int row = 0; row < bitmap.height; ++row)
        for (int column = 0; column < bitmap.width; ++column)
            bitmap.coverage[(static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)) +
                            static_cast<std::size_t>(column)] = source.buffer[row * source.pitch + column];
    return bitmap;
}

} // namespace Engine
