// A lit scene with the canvas over it, drawn offscreen at both phone sizes to showcase-WxH.png beside the tests:
// the picture to hold beside the game's reference look. The numbers check only that both layers reached it.
#include "engine/canvas/support/SampleScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Draws a 3D world and a canvas into one picture: SetUp fills the scene once, and the test renders
// it at two screen sizes.
class Showcase : public GlTest {
protected:
    void SetUp() override {
        // The materials are registered before the parts that refer to them by name. If the setup
        // reports failure, nothing is built.
        if (!SetUpWith({{.name = "Lit"}, {.name = "Lamp", .emission = {0.45f, 0.38f, 0.12f}}}))
            return;
        BuildWorld();
        BuildCard();
    }

    // Adds one mesh to the world. The mesh is taken by value and moved into shared ownership, so
    // callers can pass a temporary; the material must be one of the names given in SetUp.
    void Part(MeshData mesh, const char* material, const char* color, glm::vec3 at) {
        GameObject& object = ui.scene.CreateObject("part");
        object.Transform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::make_shared<MeshData>(std::move(mesh)));
        renderer.SetMaterialName(material);
        renderer.SetColor(ParseColor(color));
    }

    void BuildWorld() {
        GameObject& cameraObject = ui.scene.CreateObject("camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetFieldOfView(38);
        // The same green as the floor plane, so the picture stays green where the plane ends.
        camera.SetBackgroundColor(ParseColor("#A8D88A"));
        cameraObject.Transform().SetPosition({0, 9, -9});
        // Pitched 42 degrees down from a height of 9, the view meets the floor 9 / tan 42, about
        // 10 units ahead, near z = 1 and so close to the parts.
        cameraObject.Transform().SetEulerAngles({42, 0, 0});
        GameObject& sun = ui.scene.CreateObject("sun");
        sun.Transform().SetEulerAngles({55, 30, 0});
        sun.AddComponent<Light>();

        Part(Primitives::Plane({30, 30}), "Lit", "#A8D88A", {0, 0, 0});
        Part(Primitives::RoundedSlab({5, 4}, 0.2f, 0.2f, 0.05f), "Lit", "#FFE3B3", {0, 0, 2.2f});
        Part(Primitives::BeveledBox({5.2f, 1.1f, 0.25f}, 0.06f), "Lit", "#3D3A4B", {0, 0.75f, 4.1f});
        Part(Primitives::BeveledBox({2.2f, 0.6f, 1.0f}, 0.18f), "Lit", "#F0685A", {-1.0f, 0.5f, 3.2f});
        Part(Primitives::Cylinder(0.6f, 0.5f, 0.08f), "Lit", "#A0714F", {1.3f, 0.45f, 1.8f});
        Part(Primitives::Sphere(0.22f), "Lamp", "#FFC23D", {1.3f, 1.05f, 1.8f});
        Part(Primitives::Cylinder(0.16f, 1.2f), "Lit", "#7A5236", {-3.6f, 0.6f, 5.2f});
        BuildFloorLabel();
        Part(Primitives::Sphere(1.1f), "Lit", "#4CB782", {-3.6f, 2.1f, 5.2f});
    }

    // A room's name lying on its floor, as the board's name labels do.
    void BuildFloorLabel() {
        GameObject& object = ui.scene.CreateObject("Floor label");
        object.Transform().SetPosition({-0.9f, 0.22f, 1.4f});
        // Turns the upright canvas plane flat onto the floor.
        object.Transform().SetEulerAngles({90, 0, 0});
        // Brings canvas units down to world size: the 300 by 80 rectangle covers 3 by 0.8 world
        // units.
        object.Transform().SetLocalScale(glm::vec3(0.01f));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({300, 80});
        auto& canvas = object.AddComponent<Canvas>();
        // This canvas is placed by its own transform as part of the world, while the card belongs
        // to the screen canvas in ui.
        canvas.SetMode(CanvasMode::WorldSpace);
        canvas.SetWorldPixelsPerUnit(1.5f);
        Testing::SampleText(ui, "Living", "en", 60, {300, 80}, object, {0, 0});
    }

    void BuildCard() {
        // The centre is 420 below the middle of the 1920 high canvas, at 540 from the bottom, so
        // the card spans 100 to 980 and leaves the upper half to the world.
        GameObject& card = ui.Add("Card", {940, 880}, nullptr, {0, -420});
        auto& cardImage = card.AddComponent<Image>();
        cardImage.SetSprite(Testing::UiSprite("Card.svg", glm::vec4(44, 48, 44, 44)));
        // Sliced drawing needs the border given with the sprite: the corners keep their size while
        // the middle stretches to the card.
        cardImage.SetType(ImageType::Sliced);
        ui.Add("Coin", {150, 150}, &card, {-330, 300})
            .AddComponent<Image>()
            .SetSprite(Testing::UiSprite("IconCoin.svg"));
        Testing::SampleText(ui, "Welcome home", "en", 76, {560, 100}, card, {90, 300});
        Testing::SampleText(ui, "Добро пожаловать домой", "ru", 50, {820, 70}, card, {0, 180});
        Testing::SampleText(ui, "おかえりなさい", "ja", 52, {820, 70}, card, {0, 100});
        Testing::SampleText(ui, "欢迎回家", "zh-Hans", 52, {820, 70}, card, {0, 20});
        Testing::SampleText(ui, "집에 오신 것을 환영해요", "ko", 52, {820, 70}, card, {0, -60});
        // Children are placed from the card's centre, so the button sits 260 below it, under the
        // last line of text.
        GameObject& button = ui.Add("Button", {620, 180}, &card, {0, -260});
        auto& buttonImage = button.AddComponent<Image>();
        buttonImage.SetSprite(Testing::UiSprite("ButtonGreen.svg", glm::vec4(38, 42, 38, 38)));
        buttonImage.SetType(ImageType::Sliced);
        Testing::SampleText(ui, "Play", "en", 80, {540, 140}, button, {0, 6}, "#FFFFFF");
    }

    Testing::UiScene ui;
};

TEST_F(Showcase, ALitSceneUnderTheCanvasAtPhoneSizes) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        CanvasScreen::SetSize(screen);
        // Has to follow SetSize, as the draw list and the scale factor depend on the new screen.
        Canvas::BuildAll();
        renderer->BeginFrame(screen);
        renderer->RenderCameras();
        // Drawn after the cameras, so the canvas covers the world.
        renderer->Draw(ui.canvas->Draw(), ui.canvas->ScreenProjection());
        renderer->EndFrame();
        EXPECT_TRUE(renderer->Capture(fmt::format("showcase-{}x{}.png", screen.x, screen.y)));

        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const float s = ui.canvas->ScaleFactor();
        const glm::vec4 grass = glm::vec4(Pixel(pixels, 2, 2)) / 255.0f;
        // Canvas units count up from the bottom but pixel rows down from the top. At scale 0.5,
        // height 700 becomes row 960 - 1 - 350 = 609; 700 lies within the card's 100 to 980.
        const glm::vec4 card =
            glm::vec4(Pixel(pixels, screen.x / 2, screen.y - 1 - static_cast<int>(700 * s))) / 255.0f;
        EXPECT_LT(glm::distance(card, ParseColor("#FFFBF3")), 0.05f) << "the card lies over the world";
        // Lighting shifts the exact colour, so just the balance of green over red is compared.
        EXPECT_GT(grass.g, grass.r) << "the world shows above the card";
    }
}

} // namespace
} // namespace Engine
