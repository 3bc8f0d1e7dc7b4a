// The closing cards: a dimmed board under a cream card, the end card with the game's name and a green play
// button's look, the fail card with the retry sign in the warning red.
#include "debug/creative/UICreativeCard.h"

#include "ui/Icons.h"
#include "ui/Layout.h"
#include "ui/Theme.h"

namespace Game::Dev {
namespace {

using namespace UI::Layout;
namespace Palette = UI::Theme::Palette;

UICreativeCard::Parts BuildCard(Engine::GameObject& screen, UICreativeCard::Kind kind) {
    Engine::GameObject& canvas = Fill(screen, "Canvas");
    Engine::Image& backdrop = Panel(canvas, "Backdrop", Center({1080, 2400}), {0, 0, 0, 0});
    Engine::GameObject& card = Node(canvas, "Card", Center({840, 760}));
    auto& group = card.AddComponent<Engine::CanvasGroup>();
    Panel(card, "Face", Center({840, 760}), UI::Theme::Color(Palette::Card));
    UICreativeCard::Parts parts{
        .kind = kind, .canvas = &canvas, .card = &group, .backdrop = &backdrop, .appNameText = {}};
    if (kind == UICreativeCard::Kind::EndCard) {
        IconImage(card, UI::Icon::House, Center({260, 260}, {0, 160})).SetColor(UI::Theme::Color(Palette::Go));
        parts.appNameText = &Text(card, "AppName", {.place = Center({760, 200}, {0, -110}), .size = 130});
        Text(
            card, "Tagline",
            {.place = Center({760, 100}, {0, -260}), .key = "CREATIVE_ENDCARD", .size = 56, .color = Palette::InkSoft});
    } else {
        IconImage(card, UI::Icon::Retry, Center({260, 260}, {0, 160})).SetColor(UI::Theme::Color(Palette::Warn));
        Text(card, "Title",
             {.place = Center({760, 200}, {0, -110}), .key = "CREATIVE_FAIL", .size = 110, .color = Palette::Warn});
    }
    group.SetAlpha(0);
    PassPointers(screen);
    return parts;
}

} // namespace

UICreativeCard::Parts UICreativeCard::BuildEndCard(Engine::GameObject& screen) {
    return BuildCard(screen, Kind::EndCard);
}

UICreativeCard::Parts UICreativeCard::BuildFail(Engine::GameObject& screen) { return BuildCard(screen, Kind::Fail); }

} // namespace Game::Dev
