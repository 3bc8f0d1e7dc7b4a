// The placeholder strip: a clipped band above the tray whose content lays its placeholders out in a row; each
// placeholder is a faint rounded well the size of its room.
#include "ui/level/UIGameBlockScroll.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "ui/Layout.h"

namespace Game::UI {

UIGameBlockScroll::Parts UIGameBlockScroll::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    Engine::GameObject& strip = Node(screen, "Strip", Bottom({1080, 420}, {0, 200}));
    strip.AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    strip.AddComponent<Engine::RectMask>();
    auto& scroll = strip.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& content = Node(strip, "Content", {{1080, 420}, {0, 0}, {0, 0.5f}});
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::Metric::Spacing);
    row.SetPadding({.left = 60, .right = 60});
    row.SetAlignment({0, 0.5f});
    row.SetFitContent(true);
    scroll.SetContent(content.GetComponent<Engine::RectTransform>());
    scroll.SetAxes(true, false);
    auto dummy = [](Engine::GameObject& parent) -> Engine::RectTransform& {
        Engine::Image& well = Panel(parent, "Dummy", Center({240, 240}), Theme::Color(Palette::Well));
        well.SetRaycastTarget(false);
        return *well.GameObject().GetComponent<Engine::RectTransform>();
    };
    return {&screen, &scroll, strip.GetComponent<Engine::RectTransform>(), dummy, &row, 154, 180};
}

} // namespace Game::UI
