// Draws the sample screen on the CPU at two phone resolutions and writes it next to the tests, to be looked at
// beside the game's reference look. The checks make sure each part really reached the picture.
#include "engine/canvas/support/SampleScreen.h"
#include "engine/canvas/support/SoftwareRaster.h"

#include <fmt/format.h>

namespace {

using namespace Engine;

class CanvasPreview : public Testing::UiFixture {};

TEST_F(CanvasPreview, DrawsACardWithIconTextAndASlicedButtonAtPhoneSizes) {
    Testing::BuildSampleScreen(*this);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        CanvasScreen::SetSize(screen);
        Canvas::BuildAll();
        Testing::RgbaImage image(screen.x, screen.y, glm::vec4(0, 0, 0, 1));
        Testing::Rasterise(canvas->Draw(), Atlas::Shared().Pixels(), canvas->ScaleFactor(), image);
        image.SavePng(fmt::format("canvas-preview-{}x{}.png", screen.x, screen.y));

        const float s = canvas->ScaleFactor();
        for (const auto& spot : Testing::SampleSpots) {
            const glm::vec4 seen = image.AtCanvas(static_cast<int>(spot.at.x * s), static_cast<int>(spot.at.y * s));
            EXPECT_LT(glm::distance(seen, ParseColor(spot.color)), spot.tolerance) << spot.color << " at " << screen.x;
        }
        // One draw: everything comes from the one atlas and nothing clips.
        EXPECT_EQ(canvas->Draw().commands.size(), 1u);
    }
}

} // namespace
