/*
 * Builds the shared parts of the result screens as object trees and returns references to the
 * pieces callers fill or drive. ResultFrame sets the ribbon and the card at fixed offsets, and
 * PlanBand computes the free strip between them from the same constants, so the two must change
 * together. CoinButton and GiftGauge derive their inner sizes from the place they are given.
 */
#include "ui/result/ResultLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/canvas/widgets/Slider.h"
#include "ui/Animations.h"
#include "ui/result/ResultAnimations.h"
#include "ui/widgets/UISimpleDialog.h"

#include <algorithm>

namespace Game::UI::Layout {

namespace {
namespace Palette = Theme::Palette;
namespace Metric = Theme::Metric;

constexpr float RibbonTop = 150;
constexpr glm::vec2 RibbonSize{900, 250};
constexpr float CardBottom = 190; // above the banner strip
} // namespace

// Example at one pixel per unit on a screen 2000 high with a card of 600: the ribbon ends at (150
// + 250) / 2000 = 0.2 and the card begins at 1 - (190 + 600) / 2000 = 0.605.
glm::vec2 PlanBand(float cardHeight) {
    // The canvas fits the reference into the screen, so a canvas unit is this many pixels.
    const glm::vec2 screen(Engine::CanvasScreen::Size());
    const glm::vec2 reference = Engine::Canvas::ReferenceSize;
    const float pixelsPerUnit = std::min(screen.x / reference.x, screen.y / reference.y);
    const float top = (RibbonTop + RibbonSize.y) * pixelsPerUnit / screen.y;
    const float bottom = 1 - (CardBottom + cardHeight) * pixelsPerUnit / screen.y;
    // A card tall enough to reach the ribbon gives an empty band, never one turned upside down.
    return {top, std::max(bottom, top)};
}

ResultFrameParts ResultFrame(Engine::GameObject& screen, glm::vec2 cardSize, const std::string& titleKey) {
    Engine::GameObject& root = Fill(screen, "Dialog");
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(Animations::Dialog());
    // Keeps the dialog animating when game time is slowed or stopped.
    animator.SetUnscaledTime(true);
    auto& dialog = root.AddComponent<UISimpleDialog>();

    Engine::GameObject& panel = Fill(root, Animations::DialogPanel);
    panel.AddComponent<Engine::CanvasGroup>();
    // Clear, so the solved plan shows, yet it takes every pointer like any dialog.
    Fill(panel, "Cover").AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    Ribbon(panel, Top(RibbonSize, {0, -RibbonTop}), titleKey);

    Engine::GameObject& card = Node(panel, Animations::DialogCard, Bottom(cardSize, {0, CardBottom}));
    auto& image = card.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Card.svg", {44, 48, 44, 44}));
    image.SetType(Engine::ImageType::Sliced);
    image.SetBorderScale(1.4f);
    // Comes after the panel and card exist: a step of zero time evaluates the controller on them
    // without moving its clock.
    animator.Advance(0);
    return {dialog, panel, card};
}

Engine::GameObject& Ribbon(Engine::GameObject& parent, Place place, const std::string& titleKey) {
    Engine::GameObject& ribbon = Node(parent, "Ribbon", place);
    auto& image = ribbon.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Ribbon.svg", {100, 40, 100, 40}));
    image.SetType(Engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    const glm::vec2 band{place.size.x * 0.62f, place.size.y * 0.58f};
    Text(ribbon, "Title",
         {.place = Center(band, {0, place.size.y * 0.05f}),
          .key = titleKey,
          .size = Theme::Type::Huge,
          .color = Palette::White,
          .wrap = false});
    return ribbon;
}

ButtonParts CoinButton(Engine::GameObject& parent, const std::string& name, Place place, ButtonColor color,
                       bool advertisement) {
    // Made without its own label; the amount text created below is put in parts.label instead.
    ButtonParts parts = Button(parent, name, {.place = place, .color = color, .label = false});
    const float faceHeight = place.size.y - Metric::Lip;
    const float mark = faceHeight * 0.5f;
    // With an ad, the video mark takes the left end and the amount centres in what is left.
    const float inset = advertisement ? Metric::Spacing + mark : 0;
    if (advertisement)
        IconImage(parts.face, Icon::Video, {{mark, mark}, {Metric::Spacing, 0}, {0, 0.5f}});
    const float coin = faceHeight * 0.56f;
    // With a face 100 high, a width of 350, a spacing of 20 and an ad, the inset is 70, the room
    // 240, the coin 56 and the text 164; the cap of 190 applies on wider buttons. The place must
    // leave more room than the coin and its gap, or the text width turns negative.
    const float room = place.size.x - inset - 2 * Metric::Spacing;
    // Wide enough for "+1500"; numbers read left to right from the coin.
    const float textWidth = std::min(room - coin - 20, 190.0f);
    // Shifting by half the inset centres the row in the space right of the video mark.
    Engine::GameObject& amount =
        Row(parts.face, "Amount", Center({coin + 20 + textWidth, faceHeight}, {inset / 2, 0}), 20);
    IconImage(amount, Icon::Coin, Center({coin, coin}));
    parts.label = &Text(amount, "Label",
                        {.place = Center({textWidth, faceHeight - 24}),
                         .size = Theme::Type::Button,
                         .color = Palette::White,
                         .align = Engine::TextAlign::Left,
                         .wrap = false});
    return parts;
}

ResultProgression& GiftGauge(Engine::GameObject& parent, Place place) {
    Engine::GameObject& gauge = Node(parent, "Gauge", place);
    auto& animator = gauge.AddComponent<Engine::Animator>();
    animator.SetController(ResultAnimations::Gauge());

    // For a place of 600 by 100 the gift is 150 square and the bar 510 by 62, so the gift covers
    // the bar's last 60 units.
    const float giftSide = place.size.y * 1.5f;
    const glm::vec2 barSize{place.size.x - giftSide * 0.6f, place.size.y * 0.62f};
    Engine::GameObject& bar = Node(gauge, "Bar", {barSize, {0, 0}, {0, 0.5f}});
    Panel(bar, "Well", Center(barSize), Theme::Color(Palette::Plot)).SetRaycastTarget(false);
    Engine::GameObject& fill = Fill(bar, "Fill");
    Engine::Image& face = Panel(fill, "Face", Center(barSize), Theme::Color(Palette::Coin));
    face.SetRaycastTarget(false);
    // Ties the face to the fill node, which the slider resizes; a fixed size would show a full bar
    // at any value.
    face.GameObject().GetComponent<Engine::RectTransform>()->Stretch();
    auto& slider = gauge.AddComponent<Engine::Slider>();
    slider.SetFill(fill.GetComponent<Engine::RectTransform>());
    slider.SetInteractable(false);
    Engine::Label& percent =
        Text(bar, "Percent", {.place = Center({260, barSize.y}), .size = Theme::Type::Small, .wrap = false});
    Engine::GameObject& gift = Node(gauge, ResultAnimations::GaugeGift, {{giftSide, giftSide}, {0, 0}, {1, 0.5f}});
    IconImage(gift, Icon::Gift, Center({giftSide, giftSide}));
    return gauge.AddComponent<ResultProgression>(animator, slider, percent);
}

} // namespace Game::UI::Layout
