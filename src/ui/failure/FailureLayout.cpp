/*
 * Builds the card that both failure dialogs stand on and hands its widgets back as references, so
 * that a dialog wires them without a lookup by name. Card comes first, because the continue button
 * is placed on it and Cost then needs that button as a parent. One dialog takes ContinueButton
 * whole, while the other uses only ContinuePlace for a button of its own kind.
 */
#include "ui/failure/FailureLayout.h"

#include "services/purchases/IAPManager.h"
#include "ui/RewardLook.h"
#include "ui/WidgetLayout.h"
#include "ui/widgets/LivesView.h"

#include <string>

namespace Game::UI::FailureLayout {

namespace Palette = Theme::Palette;
using namespace Layout;

namespace {
constexpr glm::vec2 CardSize{900, 1320};
constexpr glm::vec2 CounterSize{340, 110};
constexpr float ItemSide = 96;

// A reward of the offer: its icon, on its disc where it has one, with the amount below.
void OfferItem(Engine::GameObject& row, const RewardItem& item) {
    const RewardLook look = LookOf(item.RewardType());
    Engine::GameObject& root = Node(row, std::string(Name(item.RewardType())), Center({130, 150}));
    if (look.disc)
        Disc(root, "Disc", Center({ItemSide, ItemSide}, {0, 22}), Theme::Color(look.disc));
    // On a disc the icon shrinks to 96 * 0.62 = 59.52, so the disc shows around it; without one it
    // takes the full 96.
    const float side = look.disc ? ItemSide * 0.62f : ItemSide;
    IconImage(root, look.icon, Center({side, side}, {0, 22}));
    Text(root, "Amount",
         {.place = Bottom({130, 50}), .key = "", .size = Theme::Type::Small, .color = Palette::White, .wrap = false})
        .SetText(std::to_string(item.Amount));
}

// The offer's band: a purple panel with its title and its rewards, read from the product itself, and its purchase
// button on the right.
UIIAPButton& OfferBand(Engine::GameObject& card) {
    Engine::Image& band = Panel(card, "Offer", Bottom({800, 280}, {0, 50}), Theme::Color(Palette::Special));
    Panel(band.GameObject(), "Gloss", Top({760, 50}, {0, -12}), {1, 1, 1, 0.16f}).SetRaycastTarget(false);
    Text(band.GameObject(), "Title",
         {.place = TopLeft({440, 80}, {40, -20}),
          .key = "FAIL_OFFER_TITLE",
          .size = Theme::Type::Body,
          .color = Palette::White,
          .wrap = false});
    Engine::GameObject& items = Row(band.GameObject(), "Items", TopLeft({440, 150}, {30, -105}), 10);
    // Three items of 130 with gaps of 10 take 410 of the row's 440; a fourth would need 550.
    for (const RewardItem& item : IAPManager::GetRewardItem(IAPProduct::FailOffer))
        OfferItem(items, item);
    return IAPButton(band.GameObject(), "FailOffer", IAPProduct::FailOffer,
                     {.place = Center({270, Theme::Metric::SmallButtonHeight + 10}, {240, 0}),
                      .color = ButtonColor::Orange,
                      .textSize = Theme::Type::Body});
}

} // namespace

CardParts Card(Engine::GameObject& screen, const CardOptions& options) {
    const DialogParts dialog = Dialog(screen, CardSize, options.titleKey);
    Engine::GameObject& counters = Row(dialog.card, "Counters", Top({800, CounterSize.y}, {0, -180}), 40);
    // Stays null unless the options ask for lives, so a dialog that uses livesView must set that
    // option.
    LivesView* lives = options.lives ? &Lives(counters, Center(CounterSize)) : nullptr;
    GemView& gems = Gems(counters, Center(CounterSize));
    Disc(dialog.card, "Halo", Center({300, 300}, {0, 200}), Theme::Color(Palette::Well));
    IconImage(dialog.card, options.picture, Center({210, 210}, {0, 206}));
    Text(dialog.card, "Message", {.place = Center({760, 150}, {0, -40}), .key = options.messageKey});
    return {dialog, gems, lives, OfferBand(dialog.card)};
}

// The centre is 660 - 205 = 455 above the card's bottom and the offer band ends at 50 + 280 = 330,
// which leaves 125 for the button's lower half.
Place ContinuePlace() { return Center({720, Theme::Metric::ButtonHeight + 10}, {0, -205}); }

ButtonParts ContinueButton(Engine::GameObject& card, const std::string& textKey) {
    // The built-in label is turned off because the one below sits left of centre: it spans -330 to
    // 70, and the cost pill spans 90 to 330, so the two never meet.
    const ButtonParts parts = Button(card, "Continue", {.place = ContinuePlace(), .label = false});
    Text(parts.face, "Label",
         {.place = Center({400, 120}, {-130, 4}),
          .key = textKey,
          .size = Theme::Type::Button,
          .color = Palette::White,
          .wrap = false});
    return parts;
}

CostParts Cost(Engine::GameObject& face) {
    Engine::Image& pill = Panel(face, "Cost", Center({240, 104}, {210, 4}), {0, 0, 0, 0.16f});
    pill.SetRaycastTarget(false);
    IconImage(pill.GameObject(), Icon::Gem, Center({72, 72}, {-72, 0}));
    Engine::Label& text = Text(
        pill.GameObject(), "CostText",
        {.place = Center({130, 80}, {38, 0}), .size = Theme::Type::Counter, .color = Palette::White, .wrap = false});
    return {pill.GameObject(), text};
}

} // namespace Game::UI::FailureLayout
