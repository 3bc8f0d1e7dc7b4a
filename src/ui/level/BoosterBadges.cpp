// The badges sit half over the corner of the face, as a sticker would.
#include "ui/level/BoosterBadges.h"

#include "engine/canvas/Image.h"

namespace Game::UI::BoosterBadges {

namespace {

namespace Palette = Theme::Palette;

constexpr float Side = 66;
constexpr float Ring = 6;

// Both corners are on the right edge, so x pushes outwards the same way; y changes sign so that
// the badge hangs below the lower edge or above the upper one.
Layout::Place At(Corner corner, glm::vec2 size) {
    return corner == Corner::Lower ? Layout::Place{size, {26, -22}, {1, 0}} : Layout::Place{size, {26, 22}, {1, 1}};
}

// Ring, fill and counter are all made here, which is what keeps these shapes from taking a press
// meant for the button.
Engine::Image& Shape(Engine::GameObject& parent, const std::string& name, Layout::Place place, const char* color) {
    Engine::Image& image = Layout::Panel(parent, name, place, Theme::Color(color));
    image.SetRaycastTarget(false);
    return image;
}

// A white-ringed shape in a palette colour, so the badge stands off any button face.
Engine::GameObject& Ringed(Engine::GameObject& face, const std::string& name, Layout::Place place, const char* color) {
    Engine::GameObject& ring = Shape(face, name, place, Palette::White).GameObject();
    // The fill loses the ring's width on both sides: a badge of 66 gets a fill of 54, leaving 6 of
    // white all round.
    Shape(ring, "Fill", Layout::Center(place.size - 2 * Ring), color);
    return ring;
}

} // namespace

Count CountBadge(Engine::GameObject& face) {
    Engine::GameObject& badge = Ringed(face, "Count", At(Corner::Lower, {Side, Side}), Palette::Ink);
    // Has the same 54 square as the ink fill and is added after it, so showing or hiding the
    // counter alone switches the disc between red and ink. The number is added last to stay on
    // top.
    Engine::GameObject& counter =
        Shape(badge, "Counter", Layout::Center(glm::vec2(Side - 2 * Ring)), Palette::Warn).GameObject();
    Engine::Label& number = Layout::Text(badge, "Number",
                                         {.place = Layout::Center({Side - 16, Side - 16}),
                                          .size = Theme::Type::Small,
                                          .color = Palette::White,
                                          .wrap = false});
    return {badge, counter, number};
}

Engine::GameObject& VideoBadge(Engine::GameObject& face, Corner corner) {
    // Wider than it is tall: 76 by 60 outside and 64 by 48 inside the ring, so the 48 square icon
    // just fits the height.
    Engine::GameObject& badge = Ringed(face, "Video", At(corner, {Side + 10, Side - 6}), Palette::Special);
    Layout::IconImage(badge, Icon::Video, Layout::Center({Side - 18, Side - 18}));
    return badge;
}

Engine::GameObject& PlusBadge(Engine::GameObject& face, Corner corner) {
    return Layout::IconImage(face, Icon::Plus, At(corner, {Side, Side})).GameObject();
}

// Takes no corner, unlike the other offers: the lock has the lower one fixed.
Engine::GameObject& LockBadge(Engine::GameObject& face) {
    return Layout::IconImage(face, Icon::Lock, At(Corner::Lower, {Side + 4, Side + 4})).GameObject();
}

Layout::ButtonParts Button(Engine::GameObject& parent, const std::string& name, Layout::Place place,
                           Layout::ButtonColor color, Icon icon) {
    return Layout::Button(parent, name, {.place = place, .color = color, .icon = icon, .label = false});
}

} // namespace Game::UI::BoosterBadges
