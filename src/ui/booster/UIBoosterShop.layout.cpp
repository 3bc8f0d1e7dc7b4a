// The booster shop: the gem balance, a large picture of the booster on its own colour with the pack size, what it
// does, and one green buy button that shows the price in gems.
#include "ui/booster/UIBoosterShop.h"

#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

namespace Game::UI {
namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr glm::vec2 CardSize{880, 1340};
constexpr glm::vec2 TileSize{360, 360};
constexpr glm::vec2 TileAt{0, 60};

struct Kind {
    const char* name;
    ButtonColor color;
    Icon icon;
    const char* titleKey;
    const char* messageKey;
};

// The booster's tile, as its header button looks but larger: a face on a darker lip, a gloss, the white icon, and
// a cream pill with the pack size on its corner.
Engine::GameObject& Picture(Engine::GameObject& card, const Kind& kind) {
    Engine::GameObject& root = Fill(card, kind.name);
    const ButtonLook look = Look(kind.color);
    Disc(root, "Halo", Center(TileSize + glm::vec2(110), TileAt), Theme::Color(Palette::Well));
    Panel(root, "Lip", Center(TileSize, TileAt + glm::vec2(0, -Theme::Metric::Lip)), look.lip);
    Engine::Image& face = Panel(root, "Face", Center(TileSize, TileAt), look.face);
    Panel(face.GameObject(), "Gloss", Top({TileSize.x - 48, 70}, {0, -16}), {1, 1, 1, 0.2f});
    IconImage(face.GameObject(), kind.icon, Center({230, 230}));
    Engine::GameObject& pack = Node(face.GameObject(), "Pack", {{170, 100}, {20, -20}, {1, 0}});
    Panel(pack, "Shadow", Bottom({170, 94}), Theme::Color(Palette::Plot));
    Panel(pack, "Pill", Top({170, 94}), Theme::Color(Palette::Card));
    Text(pack, "Count",
         {.place = Center({140, 80}, {0, 3}), .key = "BOOSTER_PACK", .size = Theme::Type::Counter, .wrap = false});
    Text(root, "Name",
         {.place = Center({760, 100}, {0, -215}), .key = kind.titleKey, .size = Theme::Type::Title, .wrap = false});
    Text(root, "Message", {.place = Center({740, 150}, {0, -340}), .key = kind.messageKey, .color = Palette::InkSoft});
    PassPointers(root);
    return root;
}

} // namespace

UIBoosterShop::Parts UIBoosterShop::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, CardSize, "BOOSTER_SHOP_TITLE");
    GemView& gems = Gems(dialog.card, Top({340, 116}, {0, -190}));
    // In the order of IconType.
    const Kind kinds[] = {
        {"TimeBooster", ButtonColor::Blue, Icon::Clock, "BOOSTER_TIME_NAME", "BOOSTER_TIME_MESSAGE"},
        {"Hint", ButtonColor::Orange, Icon::Hint, "BOOSTER_HINT_NAME", "BOOSTER_HINT_MESSAGE"},
        {"Paint", ButtonColor::Purple, Icon::Brush, "BOOSTER_PAINT_NAME", "BOOSTER_PAINT_MESSAGE"},
    };
    std::array<Engine::Ref<Engine::GameObject>, 3> icons;
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i] = &Picture(dialog.card, kinds[i]);
    Engine::GameObject& popPos = Node(dialog.card, "ItemPopPos", Center({10, 10}, TileAt));
    const ButtonParts buy = Button(dialog.card, "Buy", {.place = Bottom({480, 170}, {0, 70}), .icon = Icon::Gem});
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog, &buy.button, &close, buy.label, &gems, popPos.GetComponent<Engine::RectTransform>(), icons};
}

} // namespace Game::UI
