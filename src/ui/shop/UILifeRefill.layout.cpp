// The lives dialog: the gem balance under the title, a big heart with the count on it and the wait below, and two
// offers side by side, each with its caption: a life for a video, or every life for gems.
#include "ui/shop/UILifeRefill.h"

#include "data/Global.h"
#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

#include <string>

namespace Game::UI {

UILifeRefill::Parts UILifeRefill::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {900, 1160}, "LIFE_REFILL_TITLE");
    UIAppButton& close = CloseButton(dialog.card);
    GemView& gems = Gems(dialog.card, Top({330, 100}, {0, -180}));

    Disc(dialog.card, "Halo", Top({340, 340}, {0, -300}), Theme::Color(Palette::Well));
    Engine::Image& heart = IconImage(dialog.card, Icon::Heart, Top({250, 250}, {0, -345}));
    Engine::Label& lives = Text(heart.GameObject(), "Count",
                                {.place = Layout::Center({160, 130}, {0, 10}),
                                 .size = Theme::Type::Huge,
                                 .color = Palette::White,
                                 .wrap = false});
    Engine::GameObject& wait =
        Panel(dialog.card, "Wait", Top({330, 96}, {0, -660}), Theme::Color(Palette::Well)).GameObject();
    IconImage(wait, Icon::Clock, {{70, 70}, {22, 0}, {0, 0.5f}});
    Engine::Label& time =
        Text(wait, "Time", {.place = Layout::Center({210, 80}, {40, 0}), .size = Theme::Type::Counter, .wrap = false});

    const glm::vec2 offer{370, Theme::Metric::ButtonHeight};
    UIRewardButton& get = RewardButton(dialog.card, "Get",
                                       {.place = {offer, {-200, 150}, {0.5f, 0}},
                                        .color = ButtonColor::Purple,
                                        .textKey = "LIFE_GET_ONE",
                                        .icon = Icon::Video});
    const ButtonParts refill =
        Button(dialog.card, "Refill", {.place = {offer, {200, 150}, {0.5f, 0}}, .icon = Icon::Gem});
    refill.label->SetText(std::to_string(Global::Lives::RefillCost));
    // Captions wrap onto a second line rather than shrink past reading in the longer languages.
    Text(dialog.card, "GetCaption",
         {.place = {{400, 110}, {-200, 36}, {0.5f, 0}},
          .key = "LIFE_WATCH",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .wrap = true});
    Text(dialog.card, "RefillCaption",
         {.place = {{400, 110}, {200, 36}, {0.5f, 0}},
          .key = "LIFE_FILL_ALL",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .wrap = true});
    return {&dialog.dialog, &get, &refill.button, &close, &lives, &time, &gems, &dialog.card};
}

} // namespace Game::UI
