// The extension overlay: over each area still to buy, a faint mint sheet with a coin button in its middle; over a
// locked one, a grey sheet with a padlock that takes the press instead.
#include "ui/house/UIPropertyExtension.h"

#include "ui/Layout.h"
#include "ui/house/OverlayLayer.h"

namespace Game::UI {
namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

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
    Engine::Image& sheet = Panel(unlock, "Sheet", Center({0, 0}), Faint(Palette::Preview, 0.35f));
    sheet.GameObject().GetComponent<Engine::RectTransform>()->Stretch();
    sheet.SetRaycastTarget(false);
    const ButtonParts buy = Button(
        unlock, "Buy",
        {.place = Center({250, Theme::Metric::SmallButtonHeight}), .color = ButtonColor::Green, .icon = Icon::Coin});

    Engine::GameObject& lock = Fill(cell, "Lock");
    // The sheet is a pointer target: a press on a locked area ends here and buys nothing.
    Engine::Image& shade = Panel(lock, "Sheet", Center({0, 0}), Faint(Palette::Ink, 0.25f));
    shade.GameObject().GetComponent<Engine::RectTransform>()->Stretch();
    Disc(lock, "Halo", Center({130, 130}), Faint(Palette::Card, 0.9f)).SetRaycastTarget(false);
    IconImage(lock, Icon::Lock, Center({80, 80})).SetColor(Theme::Color(Palette::InkSoft));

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
