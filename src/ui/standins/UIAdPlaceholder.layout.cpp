// The full-screen ad: a dark page over everything, the ad's close button in its corner, and a card in the middle
// that says it stands in for an ad, with the count-down under it.
#include "ui/standins/UIAdPlaceholder.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

UIAdPlaceholder::Layout UIAdPlaceholder::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    // The page takes every pointer, so nothing of the game can be pressed or dragged under the ad.
    Engine::GameObject& panel = Fill(screen, "Panel");
    panel.AddComponent<Engine::Image>().SetColor(Theme::Color(Palette::Ink));
    StandInLayout::Tag(panel, "STANDIN_AD_LABEL", TopLeft({240, 76}, {44, -50}), Palette::Coin, Palette::Ink);
    UIAppButton& close = UI::Layout::CloseButton(panel);

    Engine::GameObject& card =
        Panel(panel, "Card", Center({900, 1120}, {0, 20}), Theme::Color(Palette::Card)).GameObject();
    Engine::GameObject& badge = StandInLayout::Badge(card, Top({340, 340}, {0, -110}), Palette::Info);
    IconImage(badge, Icon::Video, Center({190, 190}));
    Text(card, "Title",
         {.place = Top({780, 120}, {0, -500}), .key = "STANDIN_AD_TITLE", .size = Theme::Type::Title, .wrap = false});
    Text(card, "Message",
         {.place = Top({760, 200}, {0, -640}), .key = "STANDIN_AD_MESSAGE", .color = Palette::InkSoft});
    Engine::Label& hint = Text(card, "Hint", {.place = Top({760, 150}, {0, -850}), .size = Theme::Type::Body});
    Engine::Label& countDown =
        Text(panel, "CountDown",
             {.place = Bottom({800, 90}, {0, 250}), .size = Theme::Type::Body, .color = Palette::Card, .wrap = false});
    Engine::RectTransform& progress = StandInLayout::ProgressBar(panel, Bottom({800, 36}, {0, 200}), Palette::Coin);
    return {&panel, &close, &hint, &countDown, &progress};
}

} // namespace Game::UI
