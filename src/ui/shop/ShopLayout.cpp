/*
 * Builds the shop's goods row and pack pictures as nodes under a parent the caller gives. Goods
 * runs each reward through two lookups, one for its icon and one for its amount text, then sizes
 * the cell from the length of that text. A reward whose icon lookup comes back empty gets no cell.
 * No state is kept between calls.
 */
#include "ui/shop/ShopLayout.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"

#include <optional>

namespace Game::UI::ShopLayout {

namespace {

// The white glyph of a booster sits on a disc of its button's colour, as on the level's header.
std::optional<const char*> BackingOf(RewardType type) {
    if (type == RewardType::Hint)
        return Theme::Palette::Orange;
    return std::nullopt;
}

std::optional<Icon> IconOf(RewardType type) {
    switch (type) {
    case RewardType::Gem:
        return Icon::Gem;
    case RewardType::Hint:
        return Icon::Hint;
    case RewardType::TimerBooster:
        return Icon::Clock;
    case RewardType::UnlimitedLife:
        return Icon::Heart;
    case RewardType::Coin:
        return Icon::Coin;
    case RewardType::Paint:
        return Icon::Brush;
    case RewardType::NoAds:
    case RewardType::Life:
        break;
    }
    return std::nullopt;
}

std::string AmountText(const RewardItem& item) {
    switch (item.RewardType()) {
    case RewardType::Gem:
    case RewardType::Coin:
        return Grouped(item.Amount);
    case RewardType::UnlimitedLife:
        // Integer division drops a part hour: an amount of 120 fills in 2, and 90 fills in 1.
        return VerdiloxTeamQuil::FillText(VerdiloxTeamQuil::LocalizationManager::Instance().Get("SHOP_HOURS"),
                                          {std::to_string(item.Amount / 60)});
    default:
        return "\u00D7" + std::to_string(item.Amount);
    }
}

} // namespace

Engine::Image& Picture(Engine::GameObject& parent, const std::string& file, Layout::Place place) {
    auto& image = Layout::Node(parent, file, place).AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Shop/" + file));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Engine::GameObject& Goods(Engine::GameObject& parent, const std::vector<RewardItem>& goods, Layout::Place place) {
    using namespace Layout;
    Engine::GameObject& row = Row(parent, "Goods", place, 14);
    // The row's height sets the icon's square, so a taller place enlarges the icons but not the
    // width given to each character.
    const float side = place.size.y;
    for (const RewardItem& item : goods) {
        const std::optional<Icon> icon = IconOf(item.RewardType());
        if (!icon)
            continue;
        const std::string text = AmountText(item);
        // Amounts are digits and a sign or two: this much room per character keeps them at full size.
        const float textWidth = 23.0f * static_cast<float>(text.size()) + 6;
        // With a side of 60, "6,000" gets 23 * 5 + 6 = 121 for its text, and the cell is 60 + 4 +
        // 121 = 185 wide.
        Engine::GameObject& good =
            Row(row, std::string(Name(item.RewardType())), Center({side + 4 + textWidth, side}), 4);
        Engine::GameObject& holder = Node(good, "Icon", Center({side, side}));
        if (const std::optional<const char*> backing = BackingOf(item.RewardType()))
            Disc(holder, "Backing", Center({side, side}), Theme::Color(*backing));
        // On a disc the mark shrinks so that the colour shows round it: at a side of 60, a 42 mark
        // on a 60 disc. Without a disc it fills the square.
        const float inset = BackingOf(item.RewardType()) ? 0.7f : 1.0f;
        Engine::Image& mark = IconImage(holder, *icon, Center({side * inset, side * inset}));
        // Unlimited lives: the heart carries the infinite mark.
        if (item.RewardType() == RewardType::UnlimitedLife)
            IconImage(mark.GameObject(), Icon::Infinite, Center({side * 0.55f, side * 0.55f}, {0, 3}));
        Engine::Label& label =
            Text(good, "Amount", {.place = Center({textWidth, side}), .size = Theme::Type::Small, .wrap = false});
        label.SetText(text);
    }
    return row;
}

// Works from the right so that an inserted comma never shifts the places still to come: 1234567
// becomes 1234,567 at 4, then 1,234,567 at 1. With three digits the loop starts at 0 and adds
// nothing.
std::string Grouped(int amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

} // namespace Game::UI::ShopLayout
