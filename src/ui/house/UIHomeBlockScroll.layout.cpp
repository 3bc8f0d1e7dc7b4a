// The floor plan's tray: a cream card along the bottom of the screen, as the level's tray is drawn, whose clipped
// content lines up one soft well per room, each the size the room shows at in the tray; the rooms themselves stand
// on the wells.
#include "ui/house/UIHomeBlockScroll.h"

#include "engine/canvas/RectMask.h"
#include "ui/Layout.h"
#include "ui/house/OverlayLayer.h"

namespace Game::UI {

UIHomeBlockScroll::Parts UIHomeBlockScroll::Build(Engine::GameObject& screen) {
    using namespace Layout;
    // The card takes no pointer, so a press on it reaches the strip's scrolling or the room above it.
    Engine::Image& frame = Panel(screen, "Frame", Bottom({1030, 440}, {0, 110}), Theme::Color(Theme::Palette::Well));
    frame.SetRaycastTarget(false);
    Engine::GameObject& strip = Node(screen, "Strip", Bottom({1030, 400}, {0, 130}));
    strip.AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    strip.AddComponent<Engine::RectMask>();
    auto& scroll = strip.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& content = Node(strip, "Content", {{1080, 400}, {0, 0}, {0, 0.5f}});
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::Metric::Spacing * 2);
    row.SetPadding({.left = 80, .right = 80});
    row.SetAlignment({0, 0.5f});
    row.SetFitContent(true);
    scroll.SetContent(content.GetComponent<Engine::RectTransform>());
    scroll.SetAxes(true, false);
    auto dummy = [](Engine::GameObject& parent) -> Engine::RectTransform& {
        Engine::Image& well = Panel(parent, "Dummy", Center({240, 240}), Theme::Color(Theme::Palette::Paper));
        // A press on a well belongs to the strip's scrolling, or to the room above it.
        well.SetRaycastTarget(false);
        PutOnOverlayLayer(well.GameObject());
        return *well.GameObject().GetComponent<Engine::RectTransform>();
    };
    PutOnOverlayLayer(screen);
    Engine::GameObject& anchors = screen.Scene().CreateObject("HomeBlockAnchors");
    return {&screen, &scroll, dummy, &row, &anchors};
}

} // namespace Game::UI
