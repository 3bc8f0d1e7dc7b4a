/*
 * Checks the geometry that canvases produce, without a renderer. Each canvas test builds a small
 * tree of UI objects, calls Canvas::BuildAll and inspects the resulting draw list: its commands,
 * vertices, colours and covered area. A change to a component is only looked at after another
 * BuildAll, which renews the list. The numbers assume a canvas of 1080 by 1920 units with objects
 * placed around its centre at (540, 960). Colour parsing is tested on its own at the same time.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/support/SampleAssets.h"
#include "engine/canvas/support/UiFixture.h"
#include "engine/canvas/text/Fonts.h"

#include <cmath>

namespace {

using namespace Engine;

// Counts how often it is asked to paint and adds no geometry, so a test can tell whether the build
// reached it.
struct Probe final : Graphic {
    int paints = 0;
    void Paint(Painter&) override { ++paints; }
};

class CanvasDrawing : public Testing::UiFixture {
protected:
    // Area covered by the list's triangles, in list units.
    static float Area(const DrawList& list) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a(list.vertices[list.indices[i]].position), b(list.vertices[list.indices[i + 1]].position),
                c(list.vertices[list.indices[i + 2]].position);
            // Half the cross product of two sides, made positive so that the winding does not
            // matter: (0,0), (2,0), (0,2) gives 2. Overlapping triangles count twice, which lets
            // an area check notice overlap.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

TEST_F(CanvasDrawing, HiddenSubtreesAreNeverVisited) {
    GameObject& screens = Add("Screens", {100, 100});
    std::vector<Probe*> hidden;
    for (int i = 0; i < 60; ++i) {
        GameObject& screen = Add("Screen", {100, 100}, &screens);
        for (int j = 0; j < 20; ++j)
            hidden.push_back(&Add("Piece", {10, 10}, &screen).AddComponent<Probe>());
        // Only the parent is switched off; its 20 pieces stay active themselves and must be
        // skipped because of it.
        screen.SetActive(false);
    }
    auto& shown = Add("Shown", {10, 10}).AddComponent<Probe>();
    Canvas::BuildAll();
    Canvas::BuildAll();
    // Shows that a visible probe is painted once in each build, so the zeros below really mean
    // skipped.
    EXPECT_EQ(shown.paints, 2);
    for (const Probe* probe : hidden)
        ASSERT_EQ(probe->paints, 0);
}

TEST_F(CanvasDrawing, ManyImagesShareOneDrawUntilAMaskClipsThem) {
    for (int i = 0; i < 50; ++i)
        Add("Tile", {20, 20}, nullptr, {static_cast<float>(i * 5), 0})
            .AddComponent<Image>()
            .SetColor({i / 50.0f, 0, 0, 1});
    Canvas::BuildAll();
    ASSERT_EQ(canvas->Draw().commands.size(), 1u);
    // Each tile is two triangles, 6 indices, and the differing colours do not split the draw.
    EXPECT_EQ(canvas->Draw().commands[0].indexCount, 50u * 6);

    GameObject& viewport = Add("Viewport", {200, 100});
    viewport.AddComponent<RectMask>();
    Add("Inside", {50, 50}, &viewport).AddComponent<Image>();
    Add("After", {20, 20}).AddComponent<Image>();
    Canvas::BuildAll();
    const auto& commands = canvas->Draw().commands;
    // The tiles, the masked image and the image after it: the clip changes twice, so there are
    // three commands.
    ASSERT_EQ(commands.size(), 3u);
    ASSERT_TRUE(commands[1].clip);
    // The viewport is centred: 540 - 100 = 440 and 960 - 50 = 910, followed by its width and
    // height.
    EXPECT_LT(glm::distance(*commands[1].clip, glm::vec4(440, 910, 200, 100)), 1e-3f);
    EXPECT_FALSE(commands[2].clip);
}

TEST_F(CanvasDrawing, CanvasGroupsMultiplyAlphaDownTheTree) {
    GameObject& outer = Add("Outer", {100, 100});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Add("Inner", {100, 100}, &outer);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.AddComponent<Image>().SetColor({1, 1, 1, 1});
    Canvas::BuildAll();
    ASSERT_FALSE(canvas->Draw().vertices.empty());
    // 0.5 * 0.5 leaves a quarter of 255, which is 63.75 and rounds to 64.
    EXPECT_EQ(canvas->Draw().vertices[0].color.a, 64);
}

TEST_F(CanvasDrawing, AShadowedLabelDrawsItsGlyphsTwiceTheShadowFirstAndOffset) {
    auto& label = Add("Label", {400, 100}).AddComponent<Label>();
    label.SetText("Hi");
    label.SetColor({1, 1, 1, 0.5f});
    Canvas::BuildAll();
    const std::size_t plain = canvas->Draw().vertices.size();
    ASSERT_GT(plain, 0u);
    // Copied, because the next build replaces the vertices.
    const glm::vec2 first(canvas->Draw().vertices[0].position);

    label.SetShadow(TextShadow{{0, -6}, {0, 0, 0, 1}});
    Canvas::BuildAll();
    const auto& vertices = canvas->Draw().vertices;
    // One set of glyphs for the shadow and one for the text. The shadow comes first in the list so
    // that the text is drawn over it.
    ASSERT_EQ(vertices.size(), 2 * plain);
    EXPECT_EQ(vertices[0].color, (glm::u8vec4(0, 0, 0, 128))) << "the label's alpha fades its shadow too";
    EXPECT_NEAR(glm::vec2(vertices[0].position).y, first.y - 6, 1.0f);
    EXPECT_EQ(glm::vec2(vertices[plain].position), first) << "the text itself stays where it was";
}

TEST_F(CanvasDrawing, SlicedImagesKeepTheirCornersAndFillTheirRectangle) {
    auto& image = Add("Button", {600, 200}).AddComponent<Image>();
    image.SetSprite(Testing::UiSprite("ButtonGreen.svg", glm::vec4(38, 42, 38, 38)));
    image.SetType(ImageType::Sliced);
    Canvas::BuildAll();
    const DrawList& list = canvas->Draw();
    // Three by three cells with four vertices each.
    ASSERT_EQ(list.vertices.size(), 9u * 4);
    // The bottom-left corner cell is exactly the border, wherever the button is.
    const glm::vec2 corner0(list.vertices[0].position), corner2(list.vertices[2].position);
    // Vertices 0 and 2 are opposite corners of the cell, so their difference is its size: the left
    // border of 38 by the bottom border of 42.
    EXPECT_EQ(corner2 - corner0, glm::vec2(38, 42));
    EXPECT_NEAR(Area(list), 600 * 200, 0.5f);

    // Smaller than its corners: they shrink together instead of overlapping.
    image.Rect().GetComponent<RectTransform>()->SetSizeDelta({60, 60});
    Canvas::BuildAll();
    // The borders want 38 + 38 = 76 across and 42 + 38 = 80 up, more than the 60 there is.
    // Overlapping cells would push the sum above 3600.
    EXPECT_NEAR(Area(canvas->Draw()), 60 * 60, 0.5f);
}

TEST_F(CanvasDrawing, FilledImagesCoverTheirShare) {
    auto& image = Add("Timer", {200, 100}).AddComponent<Image>();
    image.SetType(ImageType::Filled);
    const struct {
        FillMethod method;
        FillOrigin origin;
        float amount;
        float area;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, 5000}, {FillMethod::Vertical, FillOrigin::Top, 0.5f, 10000},
        {FillMethod::Radial, FillOrigin::Top, 0.25f, 5000}, // a quarter turn from the top covers a quarter
        {FillMethod::Radial, FillOrigin::Top, 0.5f, 10000},      {FillMethod::Radial, FillOrigin::Right, 1.0f, 20000},
        {FillMethod::Radial, FillOrigin::Top, 0.0f, 0},
    };
    // The full rectangle is 200 * 100 = 20000, so each expected area is the amount times that. One
    // image goes through all the cases, which also shows that nothing of the previous fill
    // remains.
    for (const auto& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Canvas::BuildAll();
        EXPECT_NEAR(Area(canvas->Draw()), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST(Color, ReadsTheLooksHexColoursAndRejectsOthers) {
    EXPECT_EQ(ParseColor("#4CB782"), glm::vec4(0x4C, 0xB7, 0x82, 0xFF) / 255.0f);
    EXPECT_EQ(ParseColor("#00000080").a, 128 / 255.0f);
    // A missing hash sign or a wrong number of digits gives opaque magenta, which is easy to spot
    // on screen.
    EXPECT_EQ(ParseColor("4CB782"), glm::vec4(1, 0, 1, 1));
    EXPECT_EQ(ParseColor("#4CB78"), glm::vec4(1, 0, 1, 1));
}

} // namespace

namespace {

using namespace Engine;

TEST_F(CanvasDrawing, AWorldSpaceCanvasDrawsInWorldUnitsWhereItStands) {
    GameObject& sign = scene.CreateObject("Price tag");
    auto& world = sign.AddComponent<Canvas>();
    world.SetMode(CanvasMode::WorldSpace);
    sign.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    sign.Transform().SetLocalPosition({10, 2, 3});
    // One canvas unit becomes a hundredth of a world unit, so the 200 by 100 sign measures 2 by 1.
    sign.Transform().SetLocalScale(glm::vec3(0.01f));
    GameObject& plate = scene.CreateObject("Plate", &sign.Transform());
    plate.AddComponent<RectTransform>().Stretch();
    plate.AddComponent<Image>();
    Canvas::BuildAll();
    const DrawList& list = world.Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    // Half the size to each side of the sign's position: 10 - 1 and 2 - 0.5 here, 10 + 1 and 2 +
    // 0.5 for the opposite corner.
    EXPECT_LT(glm::distance(list.vertices[0].position, glm::vec3(9, 1.5f, 3)), 1e-4f);
    EXPECT_LT(glm::distance(list.vertices[2].position, glm::vec3(11, 2.5f, 3)), 1e-4f);
}

TEST_F(CanvasDrawing, LabelsLayOutAgainWhenTheFontsAreReloaded) {
    auto& label = Add("Title", {600, 100}).AddComponent<Label>();
    label.SetText("Level 14");
    Canvas::BuildAll();
    const std::size_t glyphs = canvas->Draw().vertices.size();
    // The text does not change, so the label has to notice the reload by itself to come out with
    // the same glyphs.
    Fonts::Reset();
    Canvas::BuildAll();
    EXPECT_EQ(canvas->Draw().vertices.size(), glyphs);
    // Two empty lists would also be equal, so the text must really have been drawn.
    EXPECT_GT(glyphs, 0u);
}

} // namespace
