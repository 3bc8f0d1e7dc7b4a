/*
 * Tests how text is turned into placed glyphs: the choice of font by language, wrapping, shrinking
 * to a box, alignment and the raster size. Nearly all of it goes through LayOutText, which takes
 * the text, a style, a box in canvas units and a scale, and returns the glyphs with the line
 * count, extent and final size. The checks use real fonts, so widths are compared with limits or
 * tolerances. The language in Fonts is shared state and must be put back after a change.
 */
#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/TextLayout.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Engine::LayOutText;
using Engine::TextStyle;

// Sets just size and language; wrapping stays on by default, and shrinking has to be switched on
// by the test that wants it.
TextStyle Style(float size, std::string language = "en") {
    TextStyle style;
    style.size = size;
    style.language = std::move(language);
    return style;
}

TEST(TextLayout, EveryLanguageFindsAGlyphForEveryCharacter) {
    const struct {
        const char* language;
        const char* text;
    } samples[] = {
        {"en", "Play"},
        {"de", "Weiter spielen: Größe"},
        {"fr", "Très bientôt, déjà"},
        {"pt", "Ação e coração"},
        {"it", "Più città"},
        {"es", "¡Mañana señor!"},
        {"ru", "Играть дальше"},
        {"ja", "プレイする・家具"},
        {"zh-Hans", "开始游戏，装修房子"},
        {"zh-TW", "開始遊戲，裝修房子"},
        {"ko", "게임 시작하기"},
    };
    for (const auto& sample : samples) {
        const auto layout = LayOutText(sample.text, Style(40, sample.language), {2000, 200}, 1);
        // Stops here when nothing was laid out, as the loop below would otherwise pass without
        // checking a glyph.
        ASSERT_FALSE(layout.glyphs.empty()) << sample.language;
        // Index 0 is a font's own mark for a missing character.
        for (const auto& glyph : layout.glyphs)
            EXPECT_NE(glyph.glyph, 0u) << sample.language << ": a character has no glyph in " << glyph.font->Path();
    }
}

TEST(TextLayout, CjkLanguagesUseTheirOwnFace) {
    std::set<std::string> faces;
    for (const char* language : {"ja", "zh-Hans", "zh-TW", "ko"}) {
        const Engine::Font& fallback = Engine::Fonts::ChainFor(language).Fallback();
        // Path and id together tell faces apart even when they share one font file.
        faces.insert(fallback.Path() + "#" + std::to_string(fallback.Id()));
    }
    EXPECT_EQ(faces.size(), 4u);
}

TEST(TextLayout, AMissingFontIsOneClearError) {
    EXPECT_THROW(Engine::Fonts::Face("No Such Family Anywhere"), Engine::FontMissingError);
}

// The launch check and the faces read one configuration, prepared on a worker: what the check passes, the faces
// find, also when the faces are asked for while the configuration is still being read.
TEST(TextLayout, TheLaunchCheckAgreesWithTheFaces) {
    Engine::Fonts::Reset();
    Engine::Fonts::Prepare();
    // Called straight after Prepare with no wait between, so Require has to cope with a reading
    // still under way.
    EXPECT_NO_THROW(Engine::Fonts::Require());
    EXPECT_EQ(Engine::Fonts::FirstMissing(), std::nullopt);
}

TEST(TextLayout, WrapsLatinAtSpacesAndCjkBetweenCharacters) {
    auto latin = LayOutText("one two three four five six", Style(40), {260, 1000}, 1);
    EXPECT_GT(latin.lineCount, 1);
    // The hundredth on top allows for rounding in the summed widths.
    EXPECT_LE(latin.extent.x, 260.01f);

    // Full-width characters at size 40 take about 40 units, so four fit into 170 and the 15
    // characters need about four lines. There are no spaces to break at.
    auto japanese = LayOutText("家具を置いて部屋を飾りましょう", Style(40, "ja"), {170, 1000}, 1);
    EXPECT_GE(japanese.lineCount, 3);
    EXPECT_LE(japanese.extent.x, 170.01f);

    // Without wrapping the text stays on one line, however wide.
    TextStyle single = Style(40);
    single.wrap = false;
    EXPECT_EQ(LayOutText("one two three four five six", single, {260, 1000}, 1).lineCount, 1);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksInsideRatherThanSpillingOut) {
    // One word without a space, so the break has to fall between letters.
    const auto layout = LayOutText("Unverwechselbarkeitsmerkmal", Style(40, "de"), {200, 1000}, 1);
    EXPECT_GT(layout.lineCount, 1);
    EXPECT_LE(layout.extent.x, 200.01f);
}

TEST(TextLayout, ShrinksToFitWithinTheRangeAndBelowItRatherThanCut) {
    TextStyle style = Style(80);
    style.shrinkToFit = true;
    style.minSize = 30;
    const auto fitting = LayOutText("Collect your reward", style, {600, 120}, 1);
    EXPECT_TRUE(fitting.fits);
    EXPECT_LT(fitting.size, 80);
    EXPECT_GE(fitting.size, 30);

    const auto shortText = LayOutText("OK", style, {600, 120}, 1);
    // Compared exactly: text that already fits must keep its size untouched.
    EXPECT_EQ(shortText.size, 80);

    const auto crowded =
        LayOutText("A very long text that cannot fit into such a small box at all", style, {120, 40}, 1);
    EXPECT_TRUE(crowded.fits);
    // The minimum gives way here: fitting the box counts for more than staying at 30 or above.
    EXPECT_LT(crowded.size, 30);
}

TEST(TextLayout, ShrinkingKeepsWordsWholeWhereOnlyCjkBreaksBetweenCharacters) {
    const struct {
        const char* language;
        const char* text;
        glm::vec2 box;
        int lines; // 0: more than one
        bool shrinks;
    } cases[] = {
        // Broken in two these would fit at full size; whole, they are set smaller on one line.
        {"de", "Gekauft", {150, 200}, 1, true},
        {"ru", "Куплено", {150, 200}, 1, true},
        // Words that fit their line wrap between them at full size.
        {"en", "Sold out", {200, 200}, 2, false},
        {"ja", "家具を置いて", {150, 600}, 0, false},
    };
    for (const auto& sample : cases) {
        TextStyle style = Style(60, sample.language);
        style.shrinkToFit = true;
        // The range of 50 to 60 is narrow, so a word too wide at 60 shows whether the layout would
        // sooner split it or set it smaller.
        style.minSize = 50;
        const auto layout = LayOutText(sample.text, style, sample.box, 1);
        EXPECT_TRUE(layout.fits) << sample.text;
        // Holds for the Japanese sample too: a break between its characters does not count as a
        // split word.
        EXPECT_FALSE(layout.splitsWord) << sample.text;
        if (sample.lines > 0)
            EXPECT_EQ(layout.lineCount, sample.lines) << sample.text;
        else
            EXPECT_GT(layout.lineCount, 1) << sample.text;
        // Checks both directions: samples marked false must stay at the full 60.
        EXPECT_EQ(layout.size < 60, sample.shrinks) << sample.text << " is set at " << layout.size;
    }
}

TEST(TextLayout, RasterisesAtTheSizeTheTextIsShownAt) {
    const auto small = LayOutText("Play", Style(60), {600, 200}, 0.5f);
    const auto large = LayOutText("Play", Style(60), {600, 200}, 1);
    // Pixel size is style size times scale, 60 * 0.5 = 30.
    EXPECT_EQ(small.pixelSize, 30);
    EXPECT_EQ(large.pixelSize, 60);
    // Same place on the canvas either way.
    EXPECT_NEAR(small.extent.x, large.extent.x, 6);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    TextStyle style = Style(40);
    style.align = Engine::TextAlign::Left;
    const float left = LayOutText("Hi", style, {600, 100}, 1).glyphs.front().pen.x;
    style.align = Engine::TextAlign::Right;
    const auto right = LayOutText("Hi", style, {600, 100}, 1);
    EXPECT_NEAR(left, 0, 4);
    // A right-aligned line starts at the box width less its own: an extent of 70 would put the
    // first pen at 530.
    EXPECT_NEAR(right.glyphs.front().pen.x, 600 - right.extent.x, 4);
}

TEST(TextLayout, LineFeedsStartNewLines) {
    // The box is far wider than the words, so the line feeds alone make the lines.
    EXPECT_EQ(LayOutText("one\ntwo\nthree", Style(40), {1000, 1000}, 1).lineCount, 3);
}

} // namespace

namespace {

TEST(TextLayout, TextWithoutALanguageFollowsTheGamesLanguage) {
    // The language is left unset on purpose, and the same character is used twice, so just the
    // shared setting can change the font.
    Engine::TextStyle style;
    style.size = 40;
    Engine::Fonts::SetLanguage("ko");
    const auto korean = Engine::LayOutText("家", style, {200, 100}, 1);
    Engine::Fonts::SetLanguage("zh-TW");
    const auto chinese = Engine::LayOutText("家", style, {200, 100}, 1);
    // Put back before the assertions, since a failed ASSERT leaves the test at once and later
    // tests would inherit zh-TW.
    Engine::Fonts::SetLanguage("en");
    ASSERT_EQ(korean.glyphs.size(), 1u);
    ASSERT_EQ(chinese.glyphs.size(), 1u);
    // Compares addresses, so the layout must use the very font object that the chain holds.
    EXPECT_EQ(korean.glyphs[0].font, &Engine::Fonts::ChainFor("ko").Fallback());
    EXPECT_EQ(chinese.glyphs[0].font, &Engine::Fonts::ChainFor("zh-TW").Fallback());
}

} // namespace
