// The extension overlay: over each area still to buy, a faint mint tile with a coin button in its middle; over a
// locked one, a tile of unbought ground with a small padlock, which takes the press instead. A thin gap between the
// tiles keeps neighbouring areas apart.
#include "ui/house/UIPropertyExtension.h"

#include "ui/Layout.h"
#include "ui/house/OverlayLayer.h"

namespace Game::UI {
namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr float TileGap = 6;

glm::vec4 Faint(const char* color, float alpha) {
    glm::vec4 c = Theme::Color(color);
    c.a = alpha;
    return c;
}

PropertyExtensionCell& Cell(Engine::GameObject& root) {
    Engine::GameObject& cell = Node(root, "Cell", {{200, 200}, {0, 0}, {0, 0}});
    auto* rect = cell.GetComponent<Engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});

    Engine::GameObject& unlock = Fill(cell, "Unlock");
    Engine::Image& sheet = Panel(unlock, "Sheet", Center({0, 0}), Faint(Palette::Preview, 0.45f));
    sheet.GameObject().GetComponent<Engine::RectTransform>()->Stretch(glm::vec4(TileGap));
    sheet.SetRaycastTarget(false);
    const ButtonParts buy = Button(
        unlock, "Buy",
        {.place = Center({250, Theme::Metric::SmallButtonHeight}), .color = ButtonColor::Green, .icon = Icon::Coin});

    Engine::GameObject& lock = Fill(cell, "Lock");
    // The sheet is a pointer target: a press on a locked area ends here and buys nothing.
    Engine::Image& shade = Panel(lock, "Sheet", Center({0, 0}), Faint(Palette::Plot, 0.8f));
    shade.GameObject().GetComponent<Engine::RectTransform>()->Stretch(glm::vec4(TileGap));
    Disc(lock, "Halo", Center({96, 96}), Faint(Palette::Card, 0.85f)).SetRaycastTarget(false);
    IconImage(lock, Icon::Lock, Center({56, 56})).SetColor(Theme::Color(Palette::InkSoft));

    PutOnOverlayLayer(cell);
    return cell.AddComponent<PropertyExtensionCell>(
        PropertyExtensionCell::Parts{rect, buy.label, &buy.button, &lock, &unlock});
}

} // namespace

UIPropertyExtension::Parts UIPropertyExtension::Build(Engine::GameObject& screen) {
    Engine::GameObject& content = Fill(screen, "Cells");
    PutOnOverlayLayer(screen);
    return {&screen, [](Engine::GameObject& root) -> PropertyExtensionCell& { return Cell(root); }, &content};
}

} // namespace Game::UI
