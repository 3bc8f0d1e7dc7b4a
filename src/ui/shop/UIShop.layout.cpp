// The shop: a tall card with the gem balance under its title and a list of packs, the bundles first. Each pack is
// a well with its own picture, what it gives and its price button; two carry a tag.
#include "ui/shop/UIShop.h"

#include "services/purchases/IAPManager.h"
#include "ui/Layout.h"
#include "ui/WidgetLayout.h"
#include "ui/shop/ShopLayout.h"

#include <string>

namespace Game::UI {

namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

struct Pack {
    IAPProduct product;
    const char* nameKey; // bundles only: gem packs are named by their amount
    const char* tagKey = nullptr;
    const char* lineKey = nullptr; // said in place of goods that have no icon
};

constexpr Pack Packs[] = {
    {IAPProduct::NoAds, "NOADS_TITLE", nullptr, "SHOP_NOADS_LINE"},
    {IAPProduct::SmallBundle, "SHOP_SMALL_BUNDLE"},
    {IAPProduct::MediumBundle, "SHOP_MEDIUM_BUNDLE", "SHOP_POPULAR"},
    {IAPProduct::LargeBundle, "SHOP_LARGE_BUNDLE"},
    {IAPProduct::Gem1000, nullptr},
    {IAPProduct::Gem5000, nullptr},
    {IAPProduct::Gem10000, nullptr},
    {IAPProduct::Gem25000, nullptr},
    {IAPProduct::Gem50000, nullptr},
    {IAPProduct::Gem100000, nullptr, "SHOP_BEST_VALUE"},
};

constexpr float RowWidth = 860;
constexpr float BundleHeight = 370;
constexpr float GemHeight = 220;
constexpr glm::vec2 PriceSize{290, Theme::Metric::SmallButtonHeight};

std::string PictureOf(IAPProduct product) {
    return std::string(VerdiloxTeamQuil::Integration::ProductName(product)) + ".svg";
}

UIIAPButton& Price(Engine::GameObject& well, IAPProduct product, glm::vec2 at) {
    return IAPButton(well, "Price", product, {.place = {PriceSize, at, {1, 0.5f}}, .textSize = Theme::Type::Body});
}

void Tag(Engine::GameObject& well, const char* key) {
    Engine::GameObject& tag =
        Panel(well, "Tag", TopLeft({230, 60}, {14, -14}), Theme::Color(Palette::Warn)).GameObject();
    Text(tag, "Text",
         {.place = Center({200, 48}), .key = key, .size = Theme::Type::Small, .color = Palette::White, .wrap = false});
}

// A pack's well with its picture on the left, and its tag over the picture's corner.
Engine::GameObject& Well(Engine::GameObject& list, const Pack& pack, float height, Place picture) {
    Engine::GameObject& well =
        Panel(list, PictureOf(pack.product), Center({RowWidth, height}), Theme::Color(Palette::Well)).GameObject();
    ShopLayout::Picture(well, PictureOf(pack.product), picture);
    if (pack.tagKey)
        Tag(well, pack.tagKey);
    return well;
}

// The name and the price beside the picture; below them a cream strip with what the pack gives.
UIIAPButton& Bundle(Engine::GameObject& list, const Pack& pack) {
    Engine::GameObject& well = Well(list, pack, BundleHeight, TopLeft({230, 230}, {30, -16}));
    Text(well, "Name",
         {.place = TopRight({540, 90}, {-24, -28}),
          .key = pack.nameKey,
          .size = Theme::Type::Body + 4,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    Engine::GameObject& strip =
        Panel(well, "Strip", Bottom({RowWidth - 40, 92}, {0, 20}), Theme::Color(Palette::Card)).GameObject();
    if (pack.lineKey)
        Text(strip, "Line",
             {.place = Center({RowWidth - 80, 80}),
              .key = pack.lineKey,
              .size = Theme::Type::Small,
              .color = Palette::InkSoft});
    else
        ShopLayout::Goods(strip, IAPManager::GetRewardItem(pack.product), Center({RowWidth - 80, 60}));
    return Price(well, pack.product, {-24, -4});
}

UIIAPButton& Gems(Engine::GameObject& list, const Pack& pack) {
    Engine::GameObject& well = Well(list, pack, GemHeight, {{190, 190}, {30, 0}, {0, 0.5f}});
    const int gems = IAPManager::GetRewardItem(pack.product).front().Amount;
    Engine::Label& amount = Text(well, "Amount",
                                 {.place = {{300, 110}, {250, 0}, {0, 0.5f}},
                                  .size = Theme::Type::Title,
                                  .align = Engine::TextAlign::Left,
                                  .wrap = false});
    amount.SetText(ShopLayout::Grouped(gems));
    return Price(well, pack.product, {-24, 0});
}

} // namespace

UIShop::Parts UIShop::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, {960, 1560}, "SHOP_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    GemView& gems = Layout::Gems(dialog.card, Top({330, 100}, {0, -180}));
    Engine::GameObject& list = List(dialog.card, "Packs", Top({RowWidth + 40, 1220}, {0, -300}), 24);
    std::vector<Engine::Ref<UIIAPButton>> buttons;
    for (const Pack& pack : Packs)
        buttons.emplace_back(pack.nameKey ? &Bundle(list, pack) : &Gems(list, pack));
    return {&dialog.dialog, &close, std::move(buttons),
            list.Transform().Parent()->GameObject().GetComponent<Engine::ScrollRect>(), &gems};
}

} // namespace Game::UI
