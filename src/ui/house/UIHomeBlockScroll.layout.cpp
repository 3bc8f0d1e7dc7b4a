// The floor plan's tray: a clipped band along the bottom of the screen whose content lines up one well per room, each
// the size the room shows at in the tray. The wells are clear: the rooms are drawn in the world, under the canvas,
// so they stand on the tray's card, a rounded slab on the ground below the band, as the level's tray is drawn.
#include "ui/house/UIHomeBlockScroll.h"

#include "board/templates/BoardMeshes.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/MeshRenderer.h"
#include "ui/Layout.h"
#include "ui/house/OverlayLayer.h"

namespace Game::UI {

UIHomeBlockScroll::Parts UIHomeBlockScroll::Build(Engine::GameObject& screen) {
    using namespace Layout;
    Engine::GameObject& strip = Node(screen, "Strip", Bottom({1030, 400}, {0, 170}));
    strip.AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    strip.AddComponent<Engine::RectMask>();
    auto& scroll = strip.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& content = Node(strip, "Content", {{1030, 400}, {0, 0}, {0, 0.5f}});
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::Metric::Spacing * 2);
    row.SetPadding({.left = 80, .right = 80});
    row.SetAlignment({0, 0.5f});
    row.SetFitContent(true);
    scroll.SetContent(content.GetComponent<Engine::RectTransform>());
    scroll.SetAxes(true, false);
    auto dummy = [](Engine::GameObject& parent) -> Engine::RectTransform& {
        Engine::Image& well = Panel(parent, "Dummy", Center({240, 240}), glm::vec4(0));
        // A press on a well belongs to the strip's scrolling, or to the room above it.
        well.SetRaycastTarget(false);
        PutOnOverlayLayer(well.GameObject());
        return *well.GameObject().GetComponent<Engine::RectTransform>();
    };
    PutOnOverlayLayer(screen);
    Engine::GameObject& anchors = screen.Scene().CreateObject("HomeBlockAnchors");
    Engine::GameObject& card = screen.Scene().CreateObject("HomeTrayCard", &anchors.Transform());
    auto& slab = card.AddComponent<Engine::MeshRenderer>();
    slab.SetMesh(BoardMeshes::TrayCard());
    slab.SetMaterialName("TrayCard");
    slab.SetColor(Theme::Color(Theme::Palette::Card));
    return {&screen, &scroll, dummy, &row, &anchors, &card};
}

} // namespace Game::UI
