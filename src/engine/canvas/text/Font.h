#pragma once
// Font: one face of a font file, shaped with HarfBuzz and rasterised with FreeType at whole pixel sizes.
// Contract: a Font is used on the main thread only; Shape and Rasterise set the face's pixel size themselves.
// Misuse: keeping glyph indices of one Font and drawing them with another.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0; // byte offset of the text the glyph comes from
    float advance = 0;         // pixels
    float offsetX = 0;
    float offsetY = 0;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; // from the pen position to the bitmap's left edge, pixels
    int top = 0;  // from the baseline up to the bitmap's top edge, pixels
    std::vector<std::uint8_t> coverage;
};

struct FontMetrics {
    float ascender = 0;  // pixels above the baseline
    float descender = 0; // pixels below the baseline, positive
    float lineHeight = 0;
};

class Font {
public:
    // Opens a face of a font file; throws std::runtime_error naming the file when it cannot be read.
    Font(const std::string& path, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    // Distinct for every open face, for atlas keys.
    int Id() const { return _id; }
    bool HasCharacter(char32_t character) const;

    FontMetrics Metrics(int pixelSize) const;
    // Shapes bytes [start, start + length) of text; clusters are offsets into the whole text.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t start, std::size_t length,
                                   std::string_view language, int pixelSize) const;
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelSize) const;

private:
    struct Handles;
    void SetPixelSize(int pixelSize) const;

    std::string _path;
    int _id;
    std::unique_ptr<Handles> _handles;
};

} // namespace Engine
