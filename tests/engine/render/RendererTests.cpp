/*
 * Draws real frames in a hidden window and checks the pixels read back, the draw count and the
 * textures' memory. A test adds quads or sets a texture to show; Frame then draws the cameras,
 * lays the texture over them, ends the frame and returns its pixels. The scene outlives each
 * renderer, so a test may replace the renderer between frames and draw the same content again.
 */
#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

class RendererTest : public GlTest {
protected:
    void SetUp() override {
        // The material is unlit, so a quad's pixels have just the colour it was given. On a skip
        // there is no renderer, and the test body does not run.
        if (!SetUpWith({{.name = "Flat", .lit = false}}))
            return;
        camera.SetOrthographic(true);
        // Half the height of the view: 10 units over 100 pixels make 10 pixels a unit, with the
        // world's origin at pixel (50, 50).
        camera.SetOrthographicSize(5);
        camera.SetBackgroundColor({0, 0, 1, 1});
        // The camera looks along +z, so a smaller z is nearer to it.
        camera.GameObject().Transform().SetPosition({0, 0, -10});
    }

    // The plane is 2 x 2 units, a square of 20 pixels in the default frame. All quads share one
    // mesh and material and so can go out in one batch.
    GameObject& AddQuad(glm::vec3 position, glm::vec4 color) {
        GameObject& object = scene.CreateObject("quad");
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles({-90, 0, 0}); // the plane faces the camera
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(plane);
        renderer.SetMaterialName("Flat");
        renderer.SetColor(color);
        return object;
    }

    // Fills the 2 x 2 texture with red and shows it on a square filling the middle of the frame.
    void ShowRed(Texture& texture) {
        const std::uint8_t red[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        texture.Write(0, 0, 2, 2, red);
        shown = texture.Id();
    }
    // The shown texture comes after the cameras, so the background is already there to show
    // through it. Pixels are read once the frame has ended.
    std::vector<std::uint8_t> Frame(glm::ivec2 size = {100, 100}) {
        renderer->BeginFrame(size);
        renderer->RenderCameras();
        if (shown)
            DrawShown();
        renderer->EndFrame();
        return renderer->ReadPixels();
    }
    void DrawShown() {
        DrawList list;
        // The canvas is 100 x 100 whatever the frame's size, with y up, so the square covers
        // pixels 30 to 70 of the default frame. The texture's v runs down, which puts its first
        // row at the top.
        const glm::vec3 corners[4] = {{30, 30, 0}, {70, 30, 0}, {70, 70, 0}, {30, 70, 0}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        AppendQuad(list, corners, uvs, {255, 255, 255, 255}, *shown);
        renderer->Draw(list, glm::ortho(0.0f, 100.0f, 0.0f, 100.0f));
    }

    Scene scene{"render"};
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    SharedMesh plane = std::make_shared<MeshData>(Primitives::Plane({2, 2}));
    std::optional<TextureId> shown;
};

TEST_F(RendererTest, ManyColouredPiecesOfOneMeshGoOutInOneDraw) {
    // The quads stand from x = -4 to 3.84 and overlap at the centre. Their reds differ but green
    // is full in each, so only green is checked there.
    for (int i = 0; i < 50; ++i)
        AddQuad({-4 + 0.16f * i, 0, 0}, {i / 50.0f, 1, 0, 1});
    const std::vector<std::uint8_t> pixels = Frame();
    EXPECT_EQ(renderer->DrawCount(), 1);
    EXPECT_EQ(Pixel(pixels, 50, 50).g, 255) << "the pieces are drawn";
    EXPECT_EQ(Pixel(pixels, 50, 2), glm::ivec4(0, 0, 255, 255)) << "the background is cleared";
}

TEST_F(RendererTest, HiddenPiecesAreNotDrawnAndNearerOnesCover) {
    AddQuad({0, 0, 0}, {1, 0, 0, 1});
    AddQuad({0, 0, -1}, {0, 1, 0, 1}).SetActive(false);
    // Pixels 45 to 65, against 40 to 60 for the red quad. At 42 only red is left, where the hidden
    // green one would cover it if drawn; at 58 white wins by being nearer.
    AddQuad({0.5f, 0, -2}, {1, 1, 1, 1});
    const std::vector<std::uint8_t> pixels = Frame();
    EXPECT_EQ(Pixel(pixels, 42, 50), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(pixels, 58, 50), glm::ivec4(255, 255, 255, 255));
}

TEST_F(RendererTest, DrawListsSplitOnlyOnTextureAndClip) {
    DrawList list;
    auto quad = [&](glm::vec2 at, glm::u8vec4 color, std::optional<glm::vec4> clip) {
        // The quads share one vertex list, so each quad's indices start from the vertices already
        // there.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
            list.vertices.push_back({glm::vec3((at + corner * 50.0f), 0), corner, color});
        const auto first = static_cast<std::uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        list.commands.push_back({first, 6, 0, clip});
    };
    quad({0, 0}, {255, 0, 0, 255}, std::nullopt);
    quad({50, 0}, {0, 255, 0, 255}, std::nullopt);
    // The clip is x, y, width and height on the canvas: 25 of the quad's 50 units.
    quad({0, 50}, {255, 255, 0, 255}, glm::vec4(0, 50, 25, 50)); // only its left half shows
    const glm::mat4 canvas = glm::ortho(0.0f, 100.0f, 0.0f, 100.0f);
    renderer->BeginFrame({100, 100});
    renderer->Draw(list, canvas);
    // The first two commands share texture and clip and merge; the third has a clip of its own.
    EXPECT_EQ(renderer->DrawCount(), 2);
    renderer->EndFrame();
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    // Pixels count from the top and the canvas from the bottom, so row 90 shows the quads at y =
    // 0. No camera has drawn, so what stays uncovered is opaque black.
    EXPECT_EQ(Pixel(pixels, 10, 90), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(pixels, 90, 90), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(pixels, 10, 10), glm::ivec4(255, 255, 0, 255));
    EXPECT_EQ(Pixel(pixels, 40, 10), glm::ivec4(0, 0, 0, 255)) << "clipped away";
}

TEST_F(RendererTest, TexturesUploadLazilyAndFollowWrites) {
    Texture texture(2, 2);
    ShowRed(texture);
    EXPECT_EQ(Pixel(Frame(), 50, 50), glm::ivec4(255, 0, 0, 255));
    const std::uint8_t green[4] = {0, 255, 0, 255};
    // By now the texture is uploaded, and each write changes one pixel. The middle of the square
    // blends all four, so a single lost write would tint it.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture.Write(x, y, 1, 1, green);
    EXPECT_EQ(Pixel(Frame(), 50, 50), glm::ivec4(0, 255, 0, 255));
}

// A new texture goes up without a copy of its own: transparent where nothing was written, the writes in place.
TEST_F(RendererTest, ANewTextureIsClearOnTheGpuAroundWhatWasWrittenBeforeItsUpload) {
    Texture texture(2, 2);
    const std::uint8_t green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
    // Only the left column is written. The columns are centred on frame pixels 40 and 60, and the
    // probes at 33 and 67 lie beyond those, away from the blend.
    texture.Write(0, 0, 1, 2, green);
    shown = texture.Id();
    const std::vector<std::uint8_t> pixels = Frame();
    // Linear filtering blends the two columns a little towards the middle.
    EXPECT_GT(Pixel(pixels, 33, 50).g, 240);
    EXPECT_GT(Pixel(pixels, 67, 50).b, 240) << "the background shows through";
    EXPECT_LT(Pixel(pixels, 67, 50).g, 15);
    EXPECT_TRUE(texture.Pixels().empty());
}

// A clear reaches an uploaded texture without a copy of its pixels, and the writes after it still show.
TEST_F(RendererTest, AClearedTextureIsEmptyOnTheGpuUntilWrittenAgain) {
    Texture texture(2, 2);
    ShowRed(texture);
    Frame();
    texture.Clear();
    EXPECT_EQ(Pixel(Frame(), 50, 50), glm::ivec4(0, 0, 255, 255)) << "the background shows through";
    const std::uint8_t green[16] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // Clear and write both come before the next frame and must take effect in this order; a clear
    // applied last would leave the square empty.
    texture.Clear();
    texture.Write(0, 0, 2, 2, green);
    EXPECT_EQ(Pixel(Frame(), 50, 50), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(Frame(), 2, 2), glm::ivec4(0, 0, 255, 255)) << "the frame around it is untouched";
}

TEST_F(RendererTest, EdgesAreSmoothedAtFullQuality) {
    renderer = std::make_unique<Renderer>(RenderQuality::Full());
    if (renderer->Samples() == 0)
        GTEST_SKIP() << "this GPU offers no multisampling";
    GameObject& tilted = AddQuad({0, 0, 0}, {1, 1, 1, 1});
    tilted.Transform().SetEulerAngles({-90, 0, 0});
    tilted.Transform().SetLocalScale({1.5f, 1, 1.5f});
    // The right-hand rotation comes first and turns the plane to the camera; the left one then
    // tilts it by 30 degrees within the view. The other way round it would no longer face the
    // camera.
    tilted.Transform().SetRotation(Transform::EulerToQuat({0, 0, 30}) * Transform::EulerToQuat({-90, 0, 0}));
    const std::vector<std::uint8_t> pixels = Frame();
    int between = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int r = Pixel(pixels, x, y).r;
            // Quad and background have red 255 and 0, so a value between them can only be a
            // blended edge. The outline is about 4 * 30 = 120 pixels long.
            between += r > 10 && r < 245;
        }
    EXPECT_GT(between, 40) << "a slanted edge has blended pixels along it";
}

// Multisampled or drawn straight into the frame, the picture is the same where nothing is an edge.
TEST_F(RendererTest, TheFrameReachesTheScreenAtEitherQuality) {
    AddQuad({0, 0, 0}, {1, 0, 0, 1});
    for (const RenderQuality quality : {RenderQuality::Full(), RenderQuality::Software()}) {
        renderer = std::make_unique<Renderer>(quality);
        EXPECT_EQ(Pixel(Frame({64, 64}), 32, 32), glm::ivec4(255, 0, 0, 255)); // the size of the hidden window
        EXPECT_EQ(renderer->DrawsToWindow(), quality.samples == 0) << "single-sampled, the window's buffer is enough";
        std::uint8_t centre[4] = {};
        // Framebuffer 0 is the window's own, so this reads what reached the window and not what
        // ReadPixels returns. Its rows count from the bottom, which makes no difference at the
        // centre.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
        EXPECT_EQ(glm::ivec3(centre[0], centre[1], centre[2]), glm::ivec3(255, 0, 0));
        EXPECT_EQ(Pixel(Frame({64, 64}), 2, 2), glm::ivec4(0, 0, 255, 255)) << "the background is cleared";
        // A frame of another size than the window's has a frame of its own, and comes back to the window after.
        EXPECT_EQ(Pixel(Frame({80, 48}), 40, 24), glm::ivec4(255, 0, 0, 255));
        EXPECT_FALSE(renderer->DrawsToWindow());
        EXPECT_EQ(Pixel(Frame({64, 64}), 32, 32), glm::ivec4(255, 0, 0, 255));
    }
}

// Once up, a texture's pixels live on the GPU alone; later writes still show, and when the renderer goes the
// pixels come back for the next one.
TEST_F(RendererTest, UploadedTexturesKeepNoCopyAndComeBackWithTheirWrites) {
    Texture texture(2, 2);
    ShowRed(texture);
    Frame();
    EXPECT_TRUE(texture.Pixels().empty());
    const std::uint8_t green[4] = {0, 255, 0, 255};
    // Written while the texture has no pixels in memory; the frame after it carries the change to
    // the GPU.
    texture.Write(1, 0, 1, 1, green);
    Frame();
    // The pixels are read back as the renderer is destroyed, which works only while the GL context
    // still lives, so the fixture too drops the renderer first.
    renderer.reset();
    ASSERT_EQ(texture.Pixels().size(), 16u);
    EXPECT_EQ(texture.Pixels()[0], 255) << "the first pixel stays red";
    EXPECT_EQ(texture.Pixels()[5], 255) << "the second is the green written after the upload";
    renderer = std::make_unique<Renderer>();
    // Between the red and the green column the two blend, so their sum is checked and not either
    // one. This local hides the member of the same name, which Frame goes on using.
    const glm::ivec4 shown = Pixel(Frame(), 45, 50);
    EXPECT_GT(shown.r + shown.g, 200) << "the next renderer draws it from the pixels read back";
}

TEST_F(RendererTest, CaptureWritesAPng) {
    AddQuad({0, 0, 0}, {1, 0.5f, 0, 1});
    Frame({54, 96});
    const std::string path = ::testing::TempDir() + "capture.png";
    ASSERT_TRUE(renderer->Capture(path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG starts with one byte that is not text, and the three letters follow it.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
}

} // namespace
} // namespace Engine
