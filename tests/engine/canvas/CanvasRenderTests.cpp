// The sample screen through the real renderer, offscreen: one draw, the right colours, written next to the tests.
#include "engine/canvas/support/SampleScreen.h"
#include "engine/render/GlFixture.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The renderer comes from the GL fixture, so the UI scene is held as a member instead of being a
// base class.
class CanvasOnGpu : public GlTest {
protected:
    Testing::UiScene ui;
};

TEST_F(CanvasOnGpu, TheSampleScreenDrawsInOneCallAtPhoneSizes) {
    Testing::BuildSampleScreen(ui);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        CanvasScreen::SetSize(screen);
        // Has to follow SetSize and come before drawing, so that the draw list and the scale
        // factor belong to this screen.
        Canvas::BuildAll();
        renderer->BeginFrame(screen);
        renderer->Draw(ui.canvas->Draw(), ui.canvas->ScreenProjection());
        renderer->EndFrame();
        EXPECT_EQ(renderer->DrawCount(), 1);
        EXPECT_TRUE(renderer->Capture(fmt::format("canvas-gpu-{}x{}.png", screen.x, screen.y)));

        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const float s = ui.canvas->ScaleFactor();
        for (const auto& spot : Testing::SampleSpots) {
            const int x = static_cast<int>(spot.at.x * s);
            // OpenGL's rows start at the bottom and the spots are measured from the top: on a
            // 960-pixel screen, row 0 is read from row 959.
            const int y = screen.y - 1 - static_cast<int>(spot.at.y * s);
            const glm::vec4 seen = glm::vec4(Pixel(pixels, x, y)) / 255.0f;
            // Allows 0.02 more than the CPU preview does for the same spots.
            EXPECT_LT(glm::distance(seen, ParseColor(spot.color)), spot.tolerance + 0.02f)
                << spot.color << " at " << screen.x;
        }
    }
}

} // namespace
} // namespace Engine
