/*
 * Turns a text into glyphs with pen positions inside a box. Place makes one attempt at one size:
 * Shape cuts the text into runs by face, MarkBreaks finds each glyph's break flags through its
 * byte offset, BreakLines groups the glyphs into lines, and the rest aligns them. All of that is
 * measured in raster pixels, with the box divided by unitsPerPixel on the way in and the results
 * multiplied by it on the way out. LayOutText repeats Place at smaller sizes when the style allows
 * shrinking.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <linebreak.h>
#include <optional>

namespace Engine {

namespace {

struct Glyph {
    const Font* font;
    ShapedGlyph shaped;
    // Shape leaves this and the two break flags false; MarkBreaks sets them.
    bool space;
    bool breakBefore; // a line may start at this glyph
    bool mustBreakBefore;
};

struct Line {
    // Indices into the glyph list, end not included. The width leaves out closing spaces, though
    // the range contains them.
    std::size_t first;
    std::size_t end;
    float width;
    bool splitsWord = false; // ends inside a word, where Unicode allows no break
};

// 0x3000 is the ideographic space of CJK text. Line feeds count as spaces too, so no face is
// searched for them.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000; }

// Splits the text into runs of one face and shapes them; spaces stay with the run they are in.
std::vector<Glyph> Shape(std::string_view text, const Fonts::FaceChain& chain, std::string_view language,
                         int pixelSize) {
    std::vector<Glyph> glyphs;
    const Font* runFont = nullptr;
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        if (runFont && end > runStart)
            for (const ShapedGlyph& shaped : runFont->Shape(text, runStart, end - runStart, language, pixelSize))
                glyphs.push_back({runFont, shaped, false, false, false});
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = DecodeAt(text, at);
        // A space takes the face of the current run, so it does not cut the run in two; leading
        // spaces go to the first choice. If the first face lacks the Japanese characters, "ab 日本
        // cd" gives the runs "ab ", "日本 " and "cd".
        const Font* font = runFont ? runFont : &chain.first;
        if (!IsSpace(c))
            font = chain.first.HasCharacter(c) ? &chain.first : &chain.Fallback();
        if (font != runFont) {
            flush(start);
            runFont = font;
            runStart = start;
        }
    }
    flush(text.size());
    return glyphs;
}

void MarkBreaks(std::string_view text, std::string_view language, std::vector<Glyph>& glyphs) {
    std::vector<char> breaks(text.size());
    const std::string lang(language);
    // The result for each character is stored at its last byte and tells whether a line may break
    // after it. The flag for a glyph at byte 3 is therefore read from breaks[2], and a glyph at
    // byte 0 has none.
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), lang.c_str(), breaks.data());
    for (Glyph& glyph : glyphs) {
        const std::size_t at = glyph.shaped.cluster;
        std::size_t probe = at;
        glyph.space = IsSpace(DecodeAt(text, probe));
        if (at > 0) {
            glyph.breakBefore = breaks[at - 1] == LINEBREAK_ALLOWBREAK || breaks[at - 1] == LINEBREAK_MUSTBREAK;
            glyph.mustBreakBefore = breaks[at - 1] == LINEBREAK_MUSTBREAK;
        }
    }
}

// Width of glyphs [first, end) without the spaces that close the line.
float Width(const std::vector<Glyph>& glyphs, std::size_t first, std::size_t end) {
    while (end > first && glyphs[end - 1].space)
        --end;
    float width = 0;
    for (std::size_t i = first; i < end; ++i)
        width += glyphs[i].shaped.advance;
    return width;
}

std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t first = 0;
    std::size_t lastBreak = 0; // latest glyph after first where the line may end, 0 for none
    float width = 0;
    const auto close = [&](std::size_t end) {
        // Ending before a glyph that no break may precede means a word was cut. The end of the
        // text cuts nothing.
        const bool splitsWord = end < glyphs.size() && !glyphs[end].breakBefore;
        lines.push_back({first, end, Width(glyphs, first, end), splitsWord});
        first = end;
        lastBreak = 0;
        width = 0;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (i > first && glyph.mustBreakBefore) {
            close(i);
        } else if (wrap && i > first && !glyph.space && width + glyph.shaped.advance > maxWidth) {
            // Ends the line at its latest break, or right before this glyph when one word fills
            // the line. With maxWidth 50 and glyphs 10 wide, "abc defg" overflows at "e": the line
            // closes before "d" with width 30, and "d" moves down.
            const std::size_t end = lastBreak > first ? lastBreak : i;
            close(end);
            // Glyphs between the break and i now open the new line, so their width is counted
            // again.
            for (std::size_t j = first; j < i; ++j)
                width += glyphs[j].shaped.advance;
        }
        // The line's own first glyph is not recorded, since ending there would give an empty line.
        // It also means index 0 is free to stand for "none".
        if (i > first && glyph.breakBefore)
            lastBreak = i;
        width += glyph.shaped.advance;
    }
    // An empty text still gives one line; Place relies on this when it subtracts 1 from the number
    // of lines.
    if (first < glyphs.size() || lines.empty())
        lines.push_back({first, glyphs.size(), Width(glyphs, first, glyphs.size())});
    return lines;
}

bool IsLineFeed(std::string_view text, const Glyph& glyph) {
    const char c = text[glyph.shaped.cluster];
    return c == '\n' || c == '\r';
}

TextLayout Place(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit, float size) {
    TextLayout layout;
    layout.size = size;
    // At least 1, because the next step divides by it. Size 25 at 1.5 pixels per unit is 37.5,
    // rounded to 38, so one pixel is 25/38 of a unit.
    layout.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    // Units follow the rasterised size so glyph quads map one texel to one screen pixel.
    layout.unitsPerPixel = size / static_cast<float>(layout.pixelSize);
    const float toUnits = layout.unitsPerPixel;

    // A named copy, because the shaping language below may be a view into it.
    const std::string code = style.language.empty() ? Fonts::Language() : style.language;
    const auto chain = Fonts::ChainFor(code);
    const std::string_view language = Fonts::ShapingLanguage(code);
    std::vector<Glyph> glyphs = Shape(text, chain, language, layout.pixelSize);
    MarkBreaks(text, language, glyphs);
    const std::vector<Line> lines = BreakLines(glyphs, box.x / toUnits, style.wrap);

    const FontMetrics metrics = chain.first.Metrics(layout.pixelSize);
    const float lineHeight = metrics.lineHeight * style.lineSpacing;
    // Line spacing stretches only the steps between lines: ascender 30, descender 8 and a line
    // height of 40 give three lines a height of 30 + 8 + 80 = 118.
    const float height = metrics.ascender + metrics.descender + lineHeight * static_cast<float>(lines.size() - 1);
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    layout.lineCount = static_cast<int>(lines.size());
    layout.splitsWord = std::ranges::any_of(lines, &Line::splitsWord);
    layout.extent = glm::vec2(widest, height) * toUnits;
    const float slack = 0.01f; // rounding of advances must not count as overflow
    layout.fits = layout.extent.x <= box.x + slack && layout.extent.y <= box.y + slack;

    const float boxHeight = box.y / toUnits;
    // y grows upwards, so the top edge is the box height. In the middle of a box of 100, a text 40
    // high has its top at 70 and its bottom at 30.
    float top = boxHeight;
    if (style.verticalAlign == TextVerticalAlign::Middle)
        top = (boxHeight + height) / 2;
    else if (style.verticalAlign == TextVerticalAlign::Bottom)
        top = height;
    // Baselines start on a whole pixel and move down by whole pixels, so every line meets the
    // pixel grid alike.
    float baseline = std::round(top - metrics.ascender);
    for (const Line& line : lines) {
        float x = 0;
        // Negative for a line wider than the box; a centred line then sticks out equally on both
        // sides.
        const float spare = box.x / toUnits - line.width;
        if (style.align == TextAlign::Center)
            x = std::round(spare / 2);
        else if (style.align == TextAlign::Right)
            x = std::round(spare);
        // Spaces are not stored as glyphs but still move the pen.
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Glyph& glyph = glyphs[i];
            if (!glyph.space && !IsLineFeed(text, glyph))
                layout.glyphs.push_back(
                    {glyph.font, glyph.shaped.glyph,
                     glm::vec2(x + glyph.shaped.offsetX, baseline + glyph.shaped.offsetY) * toUnits});
            x += glyph.shaped.advance;
        }
        baseline -= std::round(lineHeight);
    }
    return layout;
}

bool Fits(const TextLayout& layout) { return layout.fits; }
bool FitsWholeWords(const TextLayout& layout) { return layout.fits && !layout.splitsWord; }

// The largest whole pixel size in [low, high] whose layout passes, assuming smaller sizes pass more often.
std::optional<TextLayout> Largest(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit,
                                  int low, int high, bool (*passes)(const TextLayout&)) {
    std::optional<TextLayout> found;
    // Binary search: after a pass only larger sizes are tried, so the last pass is the largest
    // found. In [1, 8] with 5 the largest that fits, it tries 4, 6 and 5. An empty range gives
    // nothing.
    while (low <= high) {
        const int middle = (low + high) / 2;
        TextLayout trial = Place(text, style, box, pixelsPerUnit, static_cast<float>(middle) / pixelsPerUnit);
        if (passes(trial)) {
            found = std::move(trial);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit) {
    TextLayout best = Place(text, style, box, pixelsPerUnit, style.size);
    if (!style.shrinkToFit || FitsWholeWords(best))
        return best;
    // Whole pixel sizes fit the rasteriser. A word broken in two reads worse than a smaller word, so the text
    // shrinks, below its minimum if need be, until its longest word fits its line.
    const int minimum = std::max(1, static_cast<int>(std::floor(style.minSize * pixelsPerUnit)));
    // Searches from 1, not from the minimum, as whole words matter more. The starting size has
    // just failed, so the search ends one pixel below it.
    if (auto whole = Largest(text, style, box, pixelsPerUnit, 1, best.pixelSize - 1, FitsWholeWords))
        return *whole;
    // No size with whole words was found, so broken words are now accepted, but only from the
    // minimum up.
    if (auto split = Largest(text, style, box, pixelsPerUnit, minimum, best.pixelSize - 1, Fits))
        return *split;
    // Below the minimum: shrink on rather than cut.
    for (int pixels = minimum - 1; pixels >= 1; --pixels) {
        // At 1 pixel the layout is returned whether it fits or not.
        TextLayout trial = Place(text, style, box, pixelsPerUnit, static_cast<float>(pixels) / pixelsPerUnit);
        if (trial.fits || pixels == 1)
            return trial;
    }
    // Reached only when the minimum is 1, which leaves the loop above nothing to try.
    return best;
}

} // namespace Engine
