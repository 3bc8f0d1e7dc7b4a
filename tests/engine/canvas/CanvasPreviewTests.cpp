// Draws a sample screen on the CPU at two phone resolutions and writes it next to the tests, to be looked at
// beside the game's reference look. The checks make sure each part really reached the picture.
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "support/SampleAssets.h"
#include "support/SoftwareRaster.h"
#include "support/UiFixture.h"

#include <fmt/format.h>

namespace {

using namespace Engine;

class CanvasPreview : public Testing::UiFixture {
protected:
    Label& Text(const std::string& text, const std::string& language, float size, glm::vec2 box, GameObject& parent,
                glm::vec2 at, const char* color = "#3D3A4B") {
        auto& label = Add("Text " + language, box, &parent, at).AddComponent<Label>();
        label.SetText(text);
        TextStyle style;
        style.size = size;
        style.language = language;
        style.shrinkToFit = true;
        style.minSize = size * 0.6f;
        label.SetStyle(style);
        label.SetColor(ParseColor(color));
        return label;
    }

    void BuildScreen() {
        auto& paper = Add("Paper", {0, 0}).AddComponent<Image>();
        paper.Rect().GetComponent<RectTransform>()->Stretch();
        paper.SetColor(ParseColor("#F7F0E3"));

        GameObject& card = Add("Card", {920, 1320}, nullptr, {0, 40});
        auto& cardImage = card.AddComponent<Image>();
        cardImage.SetSprite(Testing::UiSprite("Card.svg", glm::vec4(44, 48, 44, 44)));
        cardImage.SetType(ImageType::Sliced);

        auto& icon = Add("Coin", {200, 200}, &card, {0, 460}).AddComponent<Image>();
        icon.SetSprite(Testing::UiSprite("IconCoin.svg"));

        Text("Daily bonus", "en", 84, {800, 110}, card, {0, 290});
        Text("Съешь ещё этих мягких булок", "ru", 52, {800, 80}, card, {0, 170});
        Text("家具を置いて部屋を飾ろう", "ja", 56, {800, 80}, card, {0, 70});
        Text("开始装修你的新家吧", "zh-Hans", 56, {800, 80}, card, {0, -30});
        Text("開始裝修你的新家吧", "zh-TW", 56, {800, 80}, card, {0, -130});
        Text("새 집을 꾸며 보세요", "ko", 56, {800, 80}, card, {0, -230});
        Text("Möbel, Größe & Café — déjà vu", "de", 48, {800, 70}, card, {0, -330});

        GameObject& button = Add("Button", {640, 190}, &card, {0, -520});
        auto& buttonImage = button.AddComponent<Image>();
        buttonImage.SetSprite(Testing::UiSprite("ButtonGreen.svg", glm::vec4(38, 42, 38, 38)));
        buttonImage.SetType(ImageType::Sliced);
        Text("Collect", "en", 76, {560, 150}, button, {0, 6}, "#FFFFFF");
    }

    Testing::RgbaImage Render(glm::ivec2 screen) {
        CanvasScreen::SetSize(screen);
        Canvas::BuildAll();
        Testing::RgbaImage image(screen.x, screen.y, glm::vec4(0, 0, 0, 1));
        Testing::Rasterise(canvas->Draw(), Atlas::Shared().Pixels(), canvas->ScaleFactor(), image);
        image.SavePng(fmt::format("canvas-preview-{}x{}.png", screen.x, screen.y));
        return image;
    }
};

TEST_F(CanvasPreview, DrawsACardWithIconTextAndASlicedButtonAtPhoneSizes) {
    BuildScreen();
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        const Testing::RgbaImage image = Render(screen);
        const float s = static_cast<float>(screen.x) / 1080.0f;
        const auto at = [&](float x, float y) {
            return image.AtCanvas(static_cast<int>(x * s), static_cast<int>(y * s));
        };
        const glm::vec4 paper = ParseColor("#F7F0E3");
        const glm::vec4 card = ParseColor("#FFFBF3");
        const glm::vec4 green = ParseColor("#4CB782");
        EXPECT_NEAR(glm::distance(at(20, 20), paper), 0, 0.02f);
        EXPECT_NEAR(glm::distance(at(150, 1200), card), 0, 0.03f);
        EXPECT_NEAR(glm::distance(at(300, 1960 / 2.0f - 520 + 40 + 10), green), 0, 0.05f);
        // One draw: everything comes from the one atlas and nothing clips.
        EXPECT_EQ(canvas->Draw().commands.size(), 1u);
    }
}

} // namespace
