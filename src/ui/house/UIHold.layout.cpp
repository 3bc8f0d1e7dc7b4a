// The hold ring: a soft dark halo, a green ring that sweeps round clockwise from the top, and a white heart the
// fingertip rests on. The whole screen passes pointers through.
#include "ui/house/UIHold.h"

#include "engine/canvas/Image.h"
#include "ui/Layout.h"
#include "ui/Theme.h"

namespace Game::UI {

namespace {
constexpr float RingSide = 190;
constexpr float Track = 26;
} // namespace

UIHold::Parts UIHold::Build(Engine::GameObject& screen) {
    using namespace Layout;
    Engine::GameObject& ring = Node(screen, "Ring", Center(glm::vec2(RingSide)));
    Disc(ring, "Halo", Center(glm::vec2(RingSide)), Theme::ToastColor());
    Engine::Image& fill = Disc(ring, "Fill", Center(glm::vec2(RingSide - 8)), Theme::Color(Theme::Palette::Go));
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial);
    fill.SetFillOrigin(Engine::FillOrigin::Top);
    fill.SetFillAmount(0);
    Disc(ring, "Heart", Center(glm::vec2(RingSide - 8 - 2 * Track)), Theme::Color(Theme::Palette::White));
    PassPointers(screen);
    return {screen.GetComponent<Engine::RectTransform>(), &fill, ring.GetComponent<Engine::RectTransform>()};
}

} // namespace Game::UI
