// The hand: the tutorial's finger, its tip on the pointer, with a ring for a tap and a disc for a swipe under it.
#include "debug/creative/UIHand.h"

#include "ui/Icons.h"
#include "ui/Layout.h"
#include "ui/Theme.h"

namespace Game::Dev {

UIHand::Parts UIHand::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    Engine::GameObject& hand = Node(screen, "Hand", Center({0, 0}));
    Engine::Image& ring = Disc(hand, "TapRing", Center({130, 130}), UI::Theme::Color(UI::Theme::Palette::Card));
    ring.SetColor({1, 1, 1, 0.55f});
    Engine::Image& disc = Disc(hand, "SwipeDisc", Center({90, 90}), UI::Theme::Color(UI::Theme::Palette::Info));
    disc.SetColor(UI::Theme::Color(UI::Theme::Palette::Info) * glm::vec4(1, 1, 1, 0.6f));
    Engine::GameObject& finger = Node(hand, "Finger", TopLeft({190, 240}, {-40, 20}));
    auto& image = finger.AddComponent<Engine::Image>();
    image.SetSprite(UI::ThemeSprite("Tutorial/Finger.svg"));
    image.SetPreserveAspect(true);
    PassPointers(screen);
    hand.SetActive(false);
    return {.canvasRect = screen.GetComponent<Engine::RectTransform>(),
            .rect = hand.GetComponent<Engine::RectTransform>(),
            .hand = &hand,
            .tapRing = &ring.GameObject(),
            .swipeDisc = &disc.GameObject()};
}

} // namespace Game::Dev
