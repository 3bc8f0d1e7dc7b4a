// The stage gauge: a soft plot-coloured bar with a green fill, and round dots on it, green once reached.
#include "ui/level/GaugeView.h"

#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "ui/Icons.h"

namespace Game::UI {

namespace {
namespace Palette = Theme::Palette;
constexpr float Dot = 40;
constexpr float Bar = 18;

Engine::Image& MakeDot(Engine::GameObject& track) {
    auto& dot = UI::Layout::Node(track, "Dot", UI::Layout::Center(glm::vec2(Dot))).AddComponent<Engine::Image>();
    dot.SetSprite(ThemeSprite("Disc.svg"));
    dot.SetRaycastTarget(false);
    return dot;
}
} // namespace

GaugeView& GaugeView::Build(Engine::GameObject& parent, UI::Layout::Place place) {
    using namespace UI::Layout;
    Engine::GameObject& root = Node(parent, "Gauge", place);
    auto& slider = root.AddComponent<Engine::Slider>();
    // The bar runs between the first and the last dot's centres.
    Engine::Image& track = Panel(root, "Track", Center({place.size.x - Dot, Bar}), Theme::Color(Palette::Plot));
    track.SetRaycastTarget(false);
    // Made at the bar's height so its corners are the bar's; the gauge then stretches it along the bar.
    Engine::Image& fill = Panel(track.GameObject(), "Fill", Center({Bar, Bar}), Theme::Color(Palette::Go));
    fill.SetRaycastTarget(false);
    auto& fillRect = *fill.GetComponent<Engine::RectTransform>();
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetSizeDelta(glm::vec2(0));
    return root.AddComponent<GaugeView>(Layout{&slider, &track.GameObject(), &fillRect, MakeDot,
                                               Theme::Color(Palette::Go), Theme::Color(Palette::Plot)});
}

} // namespace Game::UI
