#pragma once
// TextLayout: places the glyphs of a text in a box, in canvas units, set at the pixel size it is shown at.
// Lines break where Unicode allows (between CJK characters, at spaces elsewhere) and, for a word wider than the
// box, inside the word. Shrink-to-fit picks the largest size that fits with every word whole, going below the
// minimum if it must, since a word broken in two reads worse than a small one; only a text that cannot fit whole
// at any size is broken inside a word. Text is never cut.
// Misuse: laying out at pixelsPerUnit 1 and drawing at another scale (the text blurs).
#include "engine/canvas/text/Font.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48; // canvas units; the largest size when shrinking
    float minSize = 24;
    bool shrinkToFit = false;
    bool wrap = true;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    std::string language; // one of the eleven codes; empty: the game's language (Fonts::Language)

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct LaidGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    glm::vec2 pen{0}; // baseline origin, canvas units from the box's bottom-left corner, y up
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    int pixelSize = 0;       // the size glyphs are rasterised at
    float unitsPerPixel = 1; // canvas units per rasterised pixel
    float size = 0;          // canvas units the text is set at
    glm::vec2 extent{0};     // width of the widest line and height of all lines, canvas units
    int lineCount = 0;
    bool fits = true;
    bool splitsWord = false; // a line ends inside a word, which is too wide for the box
};

// Throws FontMissingError when a face of the language is not installed.
TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit);

} // namespace Engine
