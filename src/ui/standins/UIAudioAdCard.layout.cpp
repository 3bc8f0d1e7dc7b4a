// The audio ad: a small raised card under the header with a speaker badge, what it stands in for, how far it has
// played, and the skip button.
#include "ui/standins/UIAudioAdCard.h"

#include "ui/standins/StandInLayout.h"

namespace Game::UI {

// Lip and face are siblings under one card node, and that node is what the view switches on and
// off, so both go together.
UIAudioAdCard::Layout UIAudioAdCard::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    const glm::vec2 size{960, 350};
    Engine::GameObject& card = Node(screen, "Card", Top(size, {0, -230}));
    // The same size as the face but shifted down by the lip's height, so just a strip shows below
    // the face, which is added after it.
    Panel(card, "Lip", Center(size, {0, -Theme::Metric::Lip}), Theme::Lip(Palette::Card));
    Engine::GameObject& face = Panel(card, "Face", Center(size), Theme::Color(Palette::Card)).GameObject();

    Engine::GameObject& badge = StandInLayout::Badge(face, TopLeft({150, 150}, {40, -44}), Palette::Special);
    StandInLayout::Drawing(badge, "Speaker.svg", Center({90, 90}));

    // The texts start at 220, which leaves 30 after the badge's right edge at 190, and end at 900
    // on a face 960 wide.
    Text(face, "Title",
         {.place = TopLeft({680, 70}, {220, -44}),
          .key = "STANDIN_AUDIO_TITLE",
          .size = Theme::Type::Body,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    Text(face, "Message",
         {.place = TopLeft({680, 56}, {220, -116}),
          .key = "STANDIN_AUDIO_MESSAGE",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    // Ends at 220 + 360 = 580, and the skip button's left edge is at 960 - 40 - 320 = 600, so 20
    // stays free between them. Widening either one uses up that gap.
    Engine::RectTransform& progress =
        StandInLayout::ProgressBar(face, TopLeft({360, 24}, {220, -254}), Palette::Special);
    UIAppButton& skip = Button(face, "Skip",
                               {.place = TopRight({320, Theme::Metric::SmallButtonHeight}, {-40, -196}),
                                .color = ButtonColor::Blue,
                                .textKey = "STANDIN_SKIP",
                                .textSize = Theme::Type::Small})
                            .button;
    return {&card, &skip, &progress};
}

} // namespace Game::UI
