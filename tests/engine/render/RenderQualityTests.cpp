/*
 * Checks how a quality level is chosen, by the driver's renderer name or by a level's own name,
 * and that the software level costs less than the full one. It works on strings and values alone,
 * without a GL context.
 */
#include "engine/render/RenderQuality.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RenderQuality, SoftwareRasterisersAreKnownByTheNameTheDriverGives) {
    // LLVM appears both in a software name and in that of the AMD card, so that word alone must
    // not decide.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Apple Software Rasterizer", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"Mali-G78", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderQuality::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(RenderQuality, SoftwareSpendsLessOnEveryCountAndNamesChooseEither) {
    const RenderQuality full = RenderQuality::Full(), software = RenderQuality::Software();
    EXPECT_LT(software.samples, full.samples);
    EXPECT_LT(software.shadowMapSize, full.shadowMapSize);
    EXPECT_LT(software.shadowTaps, full.shadowTaps);
    EXPECT_EQ(RenderQuality::Named("full")->samples, full.samples);
    EXPECT_EQ(RenderQuality::Named("software")->samples, software.samples);
    // An unknown name yields an empty result, not a default level.
    EXPECT_FALSE(RenderQuality::Named("ultra"));
}

} // namespace
} // namespace Engine
