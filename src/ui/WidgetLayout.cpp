/*
 * Assembles composite widgets in two stages: first the scene objects from the basic layout
 * builders, then the behaviour component, which is handed references or pointers to those objects.
 * Sizes are worked out from the place or from the button's face, so a widget scales with the room
 * it is given. Parts for a state that does not hold at the start, such as a loading veil or a
 * purchased tick, are built at once and switched off. The gem and lives counters share one path:
 * Counter draws the pill, Pressable makes it a button, and the view component comes last.
 */
#include "ui/WidgetLayout.h"

#include "engine/canvas/animation/Animator.h"
#include "ui/Animations.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/LivesView.h"
#include "ui/widgets/PlayButton.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIBadge.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UIToggle.h"

namespace Game::UI::Layout {

namespace Palette = Theme::Palette;

Engine::GameObject& Badge(Engine::GameObject& parent, Place place) {
    Engine::Image& mark = IconImage(parent, Icon::Alert, place);
    Engine::GameObject& badge = mark.GameObject();
    badge.AddComponent<Engine::Animator>().SetController(Animations::Badge());
    badge.AddComponent<UIBadge>();
    // Without this a badge lying on a button's corner would take the taps meant for the button.
    PassPointers(badge);
    return badge;
}

UIToggle& Switch(Engine::GameObject& parent, const std::string& name, Place place) {
    Engine::GameObject& root = Node(parent, name, place);
    const glm::vec2 size = place.size;
    // Leaves 10 units of track above and below the knob, so a switch 100 high gets a knob of 80.
    const float knob = size.y - 20;
    // Builds one complete picture of the switch, track and knob, for a single state. The two
    // pictures fill the same root, so just one of them should be active at a time.
    const auto side = [&](const char* sideName, const char* color, float knobX) -> Engine::GameObject& {
        Engine::GameObject& look = Fill(root, sideName);
        Panel(look, "Track", Center(size), Theme::Color(color)).SetRaycastTarget(false);
        Disc(look, "Knob", Center({knob, knob}, {knobX, 0}), Theme::Color(Palette::White));
        return look;
    };
    // How far the knob's centre moves from the middle, keeping the same 10 unit margin at the
    // ends. For a 200 by 100 switch it is (200 - 80) / 2 - 10 = 50, so the knob's outer edge
    // reaches 90 of the track's half width of 100.
    const float travel = (size.x - knob) / 2 - 10;
    Engine::GameObject& on = side("On", Palette::Go, travel);
    Engine::GameObject& off = side("Off", Palette::Plot, -travel);
    // The switch starts out showing On; the two pictures must not be visible together before
    // UIToggle takes over.
    off.SetActive(false);
    // A tap anywhere on the switch, or just beside a small one, flips it.
    auto& button = root.AddComponent<UIAppButton>();
    button.SetTargetGraphic(&HitArea(root));
    return root.AddComponent<UIToggle>(on, off);
}

UIRewardButton& RewardButton(Engine::GameObject& parent, const std::string& name, const ButtonOptions& options) {
    return RewardButton(Button(parent, name, options));
}

UIRewardButton& RewardButton(const ButtonParts& parts) {
    // The veil and spinner sit under one node, so a single SetActive shows or hides the whole
    // waiting state.
    Engine::GameObject& loading = Fill(parts.face, "Loading");
    Panel(loading, "Veil", Center(parts.face.GetComponent<Engine::RectTransform>()->SizeDelta()), {1, 1, 1, 0.35f})
        .SetRaycastTarget(false);
    // The spinner is square and follows the face's height alone: a face 100 high gets one of 55,
    // however wide the button is.
    const float side = parts.face.GetComponent<Engine::RectTransform>()->SizeDelta().y * 0.55f;
    Spinner(loading, Center({side, side}), Theme::Color(Palette::White));
    loading.SetActive(false);
    return parts.button.GameObject().AddComponent<UIRewardButton>(parts.button, loading);
}

PlayButton& Play(Engine::GameObject& parent, Place place) {
    // The skull is the button's icon, shown only in the hard look; the row centres the text without it.
    const ButtonParts parts =
        Button(parent, "Play", {.place = place, .icon = Icon::Hard, .textSize = Theme::Type::Huge});
    Engine::GameObject& normal = Node(parts.face, "Normal", {});
    // The icon can be dereferenced without a check because the options above ask for one; dropping
    // .icon there would break this line.
    Engine::GameObject& hard = parts.icon->GameObject();
    hard.SetActive(false);
    return parts.button.GameObject().AddComponent<PlayButton>(PlayButton::Parts{
        .button = &parts.button,
        .normal = &normal,
        .hard = &hard,
        .text = parts.label,
        .face = &parts.faceImage,
        .lip = &parts.lipImage,
        .normalLook = Look(ButtonColor::Green),
        .hardLook = Look(ButtonColor::Red),
    });
}

UIIAPButton& IAPButton(Engine::GameObject& parent, const std::string& name, Game::IAPProduct product,
                       const ButtonOptions& options) {
    const ButtonParts parts = Button(parent, name, options);
    const float side = parts.face.GetComponent<Engine::RectTransform>()->SizeDelta().y * 0.6f;
    // The tick is centred on the face, where it can stand in for the price; it stays hidden until
    // the purchase is known.
    Engine::GameObject& purchased = IconImage(parts.face, Icon::Check, Center({side, side})).GameObject();
    purchased.SetActive(false);
    // A button built without a label leaves both priceText and purchase null, so the component has
    // to cope with having no price to show or hide.
    return parts.button.GameObject().AddComponent<UIIAPButton>(UIIAPButton::Parts{
        .product = product,
        .button = &parts.button,
        .priceText = parts.label,
        .priceTextMesh = nullptr,
        .purchase = parts.label ? &parts.label->GameObject() : nullptr,
        .purchased = &purchased,
    });
}

// The pill is three stacked panels. For a 300 by 100 place, Shadow and Edge are both 300 by 94,
// one at the bottom and one at the top, so 6 units of shadow show below. The inner Pill is 294 by
// 88 and set 3 down, which leaves a rim of 3 on each side. The contents are raised by shadow / 2 =
// 3 to centre on the pill and not on the whole place.
CounterParts Counter(Engine::GameObject& parent, const std::string& name, Place place, Icon icon) {
    Engine::GameObject& root = Node(parent, name, place);
    const glm::vec2 size = place.size;
    const float shadow = 6;
    const float edge = 3;
    const glm::vec2 pill{size.x, size.y - shadow};
    Engine::Image& back = Panel(root, "Shadow", Bottom(pill), Theme::Color(Palette::Plot));
    Panel(root, "Edge", Top(pill), Theme::Color(Palette::Edge)).SetRaycastTarget(false);
    Panel(root, "Pill", Top(pill - 2 * edge, {0, -edge}), Theme::Color(Palette::Card)).SetRaycastTarget(false);
    const float iconSide = pill.y - 16;
    Engine::Image& iconImage = IconImage(root, icon, {{iconSide, iconSide}, {10, shadow / 2}, {0, 0.5f}});
    const float plusSide = pill.y - 28;
    Engine::GameObject& plus =
        IconImage(root, Icon::Plus, {{plusSide, plusSide}, {-12, shadow / 2}, {1, 0.5f}}).GameObject();
    // The text gets what the icon and plus leave. In a 300 by 100 place these are 78 and 66 wide,
    // so the text is 300 - 78 - 66 - 40 = 116 wide and shifted (78 - 66) / 2 = 6 to the right,
    // away from the larger icon. At that height a place of 184 or less leaves the text no width.
    Engine::Label& text = Text(
        root, "Text",
        {.place = Center({size.x - iconSide - plusSide - 40, pill.y - 20}, {(iconSide - plusSide) / 2, shadow / 2}),
         .size = Theme::Type::Counter,
         .wrap = false});
    back.SetRaycastTarget(false);
    return {root, text, iconImage, plus, back};
}

// Made last, so the button's tint reaches every part of the counter.
UIAppButton& Pressable(const CounterParts& parts) {
    // The pill's panels have their raycasts off, so a separate hit area catches the taps while the
    // tint goes to the back panel.
    HitArea(parts.root);
    auto& button = parts.root.AddComponent<UIAppButton>();
    button.SetTargetGraphic(&parts.back);
    return button;
}

GemView& Gems(Engine::GameObject& parent, Place place) {
    const CounterParts parts = Counter(parent, "Gems", place, Icon::Gem);
    UIAppButton& button = Pressable(parts);
    // The parts struct is a local, but its members are references, so these pointers lead to the
    // components in the scene and stay good after the function returns.
    return parts.root.AddComponent<GemView>(GemView::Parts{&parts.text, &parts.plus, &button});
}

LivesView& Lives(Engine::GameObject& parent, Place place) {
    const CounterParts parts = Counter(parent, "Lives", place, Icon::Heart);
    // The count sits on the heart; the pill holds the time.
    const float side = parts.icon.Rect().SizeDelta().x;
    // The count and the infinity mark share one spot on the heart, so showing both would overlap
    // them; LivesView gets both to choose from.
    Engine::Label& count = Text(parts.icon.GameObject(), "Count",
                                {.place = Center({side * 0.7f, side * 0.6f}, {0, 4}),
                                 .size = Theme::Type::Counter,
                                 .color = Palette::White,
                                 .wrap = false});
    Engine::Image& infinite =
        IconImage(parts.icon.GameObject(), Icon::Infinite, Center({side * 0.6f, side * 0.6f}, {0, 4}));
    // Comes after the count and the infinity mark, since Pressable expects a finished counter.
    UIAppButton& button = Pressable(parts);
    return parts.root.AddComponent<LivesView>(
        LivesView::Parts{&count, &parts.text, &parts.plus, &infinite.GameObject(), &button});
}

} // namespace Game::UI::Layout
