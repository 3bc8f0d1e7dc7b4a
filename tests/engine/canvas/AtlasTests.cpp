#include "engine/canvas/Atlas.h"
#include "engine/canvas/Sprite.h"

#include <gtest/gtest.h>

namespace {

using Engine::Atlas;
using Engine::AtlasPixels;

AtlasPixels Solid(int width, int height, std::uint8_t red) {
    AtlasPixels pixels{width, height, {}, {0, 0}};
    for (int i = 0; i < width * height; ++i)
        pixels.rgba.insert(pixels.rgba.end(), {red, 0, 0, 255});
    return pixels;
}

TEST(Atlas, PacksEachKeyOnceAndWritesItsPixelsWhereItsRegionSays) {
    Atlas atlas(64);
    int made = 0;
    const auto make = [&] {
        ++made;
        return std::optional(Solid(8, 4, 200));
    };
    const auto first = atlas.Find("a", make);
    const auto again = atlas.Find("a", make);
    const auto other = atlas.Find("b", [] { return std::optional(Solid(8, 4, 100)); });
    ASSERT_TRUE(first && other);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->uvMin, again->uvMin);
    EXPECT_NE(first->uvMin, other->uvMin);
    EXPECT_EQ(first->size, glm::ivec2(8, 4));

    const glm::ivec2 at(first->uvMin * 64.0f);
    EXPECT_EQ(atlas.Pixels().Pixels()[static_cast<std::size_t>((at.y * 64 + at.x) * 4)], 200);
    // The white square for flat fills is really white.
    const glm::ivec2 white(atlas.WhiteUv() * 64.0f);
    EXPECT_EQ(atlas.Pixels().Pixels()[static_cast<std::size_t>((white.y * 64 + white.x) * 4 + 3)], 255);
}

TEST(Atlas, WhenFullStartsAgainAndSaysSoThroughItsGeneration) {
    Atlas atlas(32, 32);
    const int generation = atlas.Generation();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(atlas.Find("tile" + std::to_string(i), [] { return std::optional(Solid(10, 10, 1)); }));
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_LT(atlas.RegionCount(), 20u);
    // Something that can never fit is refused, not packed over others.
    EXPECT_FALSE(atlas.Find("huge", [] { return std::optional(Solid(40, 40, 1)); }));
}

// A frame whose pictures overflow the texture would clear it on every frame after: it grows instead, and keeps
// every region of the frame.
TEST(Atlas, FullAgainWithinAFrameOfClearingGrowsUpToItsLargestSize) {
    Atlas atlas(32, 64);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(atlas.Find("tile" + std::to_string(i), [] { return std::optional(Solid(10, 10, 1)); }));
    EXPECT_EQ(atlas.Size(), 64);
    EXPECT_EQ(atlas.Pixels().Width(), 64);
    const int generation = atlas.Generation();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(atlas.Find("tile" + std::to_string(i), [] { return std::optional(Solid(10, 10, 1)); }));
    EXPECT_EQ(atlas.Generation(), generation) << "the frame's regions all fit now";
    for (int i = 20; i < 60; ++i)
        ASSERT_TRUE(atlas.Find("tile" + std::to_string(i), [] { return std::optional(Solid(10, 10, 1)); }));
    EXPECT_EQ(atlas.Size(), 64) << "never past its largest size";
}

// Pictures are drawn at screen pixels: a phone at half the reference size needs a quarter of the texture.
TEST(Atlas, StartsAtTheSizeTheScreenNeeds) {
    const struct {
        glm::ivec2 screen;
        int size;
    } cases[] = {{{540, 960}, 1024},  {{1080, 1920}, 2048}, {{1080, 2400}, 2048},
                 {{768, 1024}, 1280}, {{2160, 3840}, 2048}, {{60, 100}, 256}};
    for (const auto& c : cases)
        EXPECT_EQ(Atlas::SizeFor(c.screen), c.size) << c.screen.x << "x" << c.screen.y;
}

// A picture that grows in an animation is rasterised in steps, never smaller than asked.
TEST(Atlas, ASpriteGrowingPixelByPixelIsDrawnAtAFewSizes) {
    const Engine::Sprite disc("disc", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                      R"(<circle cx="5" cy="5" r="5" fill="#f00"/></svg>)");
    Atlas atlas(2048, 2048);
    const std::size_t before = atlas.RegionCount();
    for (int side = 200; side <= 300; ++side) {
        const auto region = disc.Find(atlas, {side, side});
        ASSERT_TRUE(region);
        EXPECT_GE(region->size.x, side);
        EXPECT_LE(region->size.x, side * 1.1);
    }
    EXPECT_LE(atlas.RegionCount() - before, 6u);
}

} // namespace
