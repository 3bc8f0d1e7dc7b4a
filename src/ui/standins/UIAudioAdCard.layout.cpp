// The audio ad: a small raised card under the header with a speaker badge, what it stands in for, how far it has
// played, and the skip button.
#include "ui/standins/UIAudioAdCard.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

UIAudioAdCard::Layout UIAudioAdCard::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const glm::vec2 size{960, 250};
    Engine::GameObject& card = Node(screen, "Card", Top(size, {0, -230}));
    Panel(card, "Lip", Center(size, {0, -Theme::Metric::Lip}), Theme::Lip(Palette::Card));
    Engine::GameObject& face = Panel(card, "Face", Center(size), Theme::Color(Palette::Card)).GameObject();

    Engine::GameObject& badge = StandInLayout::Badge(face, TopLeft({150, 150}, {40, -50}), Palette::Special);
    StandInLayout::Drawing(badge, "Speaker.svg", Center({90, 90}));

    Text(face, "Title",
         {.place = TopLeft({440, 70}, {220, -38}),
          .key = "STANDIN_AUDIO_TITLE",
          .size = Theme::Type::Body,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    Text(face, "Message",
         {.place = TopLeft({440, 60}, {220, -110}),
          .key = "STANDIN_AUDIO_MESSAGE",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    Engine::RectTransform& progress =
        StandInLayout::ProgressBar(face, TopLeft({440, 24}, {220, -190}), Palette::Special);
    UIAppButton& skip = Button(face, "Skip",
                               {.place = TopRight({200, Theme::Metric::SmallButtonHeight}, {-40, -60}),
                                .color = ButtonColor::Blue,
                                .textKey = "STANDIN_SKIP",
                                .textSize = Theme::Type::Small + 6})
                            .button;
    return {&card, &skip, &progress};
}

} // namespace Game::UI
