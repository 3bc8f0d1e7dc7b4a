/*
 * Builds a fixed screen through a UiScene and lists spots where its colours can be checked.
 * BuildSampleScreen adds paper, card and button from back to front and fills them by way of
 * SampleText, which other tests use for their own labels too. Positions are offsets from the
 * parent's centre, while the spots count from the canvas's bottom-left corner, so moving a part
 * may mean moving its spot.
 */
#pragma once
// The sample screen the preview tests draw: paper, a cream card with the coin icon, lines in seven languages and
// a sliced green button, laid out on the 1080 by 1920 canvas.
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/support/SampleAssets.h"
#include "engine/canvas/support/UiFixture.h"

namespace Engine::Testing {

// Adds a label under the parent, at an offset from its centre, and returns it for further changes.
inline Label& SampleText(UiScene& ui, const std::string& text, const std::string& language, float size, glm::vec2 box,
                         GameObject& parent, glm::vec2 at, const char* color = "#3D3A4B") {
    auto& label = ui.Add("Text " + language, box, &parent, at).AddComponent<Label>();
    label.SetText(text);
    TextStyle style;
    style.size = size;
    style.language = language;
    style.shrinkToFit = true;
    // Long translations may shrink to 60 percent before the minimum is reached: size 84 goes down
    // to 50.4.
    style.minSize = size * 0.6f;
    label.SetStyle(style);
    label.SetColor(ParseColor(color));
    return label;
}

inline void BuildSampleScreen(UiScene& ui) {
    auto& paper = ui.Add("Paper", {0, 0}).AddComponent<Image>();
    // Replaces the zero size with the whole canvas, so the paper covers any screen shape.
    paper.GameObject().GetComponent<RectTransform>()->Stretch();
    paper.SetColor(ParseColor("#F7F0E3"));

    // Centred at 960 + 40 = 1000 from the bottom, the card spans 340 to 1660 in height and 80 to
    // 1000 across.
    GameObject& card = ui.Add("Card", {920, 1320}, nullptr, {0, 40});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.SetSprite(UiSprite("Card.svg", glm::vec4(44, 48, 44, 44)));
    cardImage.SetType(ImageType::Sliced);

    auto& icon = ui.Add("Coin", {200, 200}, &card, {0, 460}).AddComponent<Image>();
    icon.SetSprite(UiSprite("IconCoin.svg"));

    SampleText(ui, "Daily bonus", "en", 84, {800, 110}, card, {0, 290});
    SampleText(ui, "Съешь ещё этих мягких булок", "ru", 52, {800, 80}, card, {0, 170});
    SampleText(ui, "家具を置いて部屋を飾ろう", "ja", 56, {800, 80}, card, {0, 70});
    SampleText(ui, "开始装修你的新家吧", "zh-Hans", 56, {800, 80}, card, {0, -30});
    SampleText(ui, "開始裝修你的新家吧", "zh-TW", 56, {800, 80}, card, {0, -130});
    SampleText(ui, "새 집을 꾸며 보세요", "ko", 56, {800, 80}, card, {0, -230});
    SampleText(ui, "Möbel, Größe & Café — déjà vu", "de", 48, {800, 70}, card, {0, -330});

    // Its centre is at 1000 - 520 = 480, so it spans 385 to 575 in height and 220 to 860 across;
    // the button spot (300, 490) lies to the left of the word.
    GameObject& button = ui.Add("Button", {640, 190}, &card, {0, -520});
    auto& buttonImage = button.AddComponent<Image>();
    buttonImage.SetSprite(UiSprite("ButtonGreen.svg", glm::vec4(38, 42, 38, 38)));
    buttonImage.SetType(ImageType::Sliced);
    SampleText(ui, "Collect", "en", 76, {560, 150}, button, {0, 6}, "#FFFFFF");
}

// Where the sample's colours must show, in canvas units.
struct SampleSpot {
    glm::vec2 at;
    const char* color;
    float tolerance;
};
inline constexpr SampleSpot SampleSpots[] = {
    {{20, 20}, "#F7F0E3", 0.02f},    // paper
    {{150, 1200}, "#FFFBF3", 0.03f}, // card
    {{300, 490}, "#4CB782", 0.05f},  // button face
};

} // namespace Engine::Testing
