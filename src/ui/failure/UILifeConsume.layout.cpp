// The life question: the level's name as the title, a big heart (broken by a "-1" tag, or crowned with the
// infinite mark while lives are unlimited), one of three messages, and the one action in its colour: a green retry
// or a red leave. The close button backs out.
#include "ui/failure/UILifeConsume.h"

#include "ui/Layout.h"

namespace Game::UI {

UILifeConsume::Parts UILifeConsume::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const DialogParts dialog = Dialog(screen, {860, 1060}, "");
    Disc(dialog.card, "Halo", Center({300, 300}, {0, 200}), Theme::Color(Palette::Well));
    Engine::GameObject& heart = Node(dialog.card, "Heart", Center({220, 220}, {0, 200}));
    IconImage(heart, Icon::Heart, Center({220, 220}));
    Engine::Image& tag = Panel(heart, "Tag", Center({130, 84}, {90, -80}), Theme::Color(Palette::Ink));
    Text(tag.GameObject(), "Minus",
         {.place = Center({110, 70}),
          .key = "LIFE_MINUS_ONE",
          .size = Theme::Type::Counter,
          .color = Palette::White,
          .wrap = false});
    Engine::GameObject& unlimited = Node(dialog.card, "HeartUnlimited", Center({220, 220}, {0, 200}));
    IconImage(unlimited, Icon::Heart, Center({220, 220}));
    IconImage(unlimited, Icon::Infinite, Center({120, 120}, {0, 8}));

    const Place message = Center({740, 200}, {0, -40});
    Engine::Label& failed = Text(dialog.card, "FailedMessage", {.place = message, .key = "LIFE_FAILED_MESSAGE"});
    Engine::Label& loseLife = Text(dialog.card, "LoseLifeMessage", {.place = message, .key = "LIFE_LOSE_MESSAGE"});
    Engine::Label& confirm = Text(dialog.card, "ConfirmQuitMessage", {.place = message, .key = "LIFE_CONFIRM_MESSAGE"});

    const Place action = Bottom({560, Theme::Metric::ButtonHeight}, {0, 70});
    const ButtonParts retry =
        Button(dialog.card, "Retry", {.place = action, .textKey = "LIFE_RETRY", .icon = Icon::Retry});
    const ButtonParts leave =
        Button(dialog.card, "Leave",
               {.place = action, .color = ButtonColor::Red, .textKey = "LIFE_LEAVE", .icon = Icon::House});
    UIAppButton& close = CloseButton(dialog.card);
    return {&dialog.dialog,
            &dialog.title,
            &failed.GameObject(),
            &loseLife.GameObject(),
            &confirm.GameObject(),
            &retry.button,
            &leave.button,
            &close,
            &heart,
            &unlimited};
}

} // namespace Game::UI
