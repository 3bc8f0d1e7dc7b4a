// The shared header, with the count-down pill under the gauge and the time booster and paint buttons beside the
// corner buttons.
#include "ui/level/UIHeaderV2.h"

#include "engine/canvas/Image.h"
#include "ui/level/HeaderLayout.h"

namespace Game::UI {

UIHeaderV2::Layout UIHeaderV2::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    const HeaderParts header = HeaderLayout::BuildHeader(screen);
    Engine::GameObject& area = *header.area;
    UITimeBoosterButton& timeBooster = UITimeBoosterButton::Build(area, HeaderLayout::TimeBoosterPlace());
    UIPaintButton& paint = UIPaintButton::Build(area, HeaderLayout::PaintPlace());

    Engine::Image& timer = Panel(area, "Timer", HeaderLayout::TimerPlace(), Theme::Color(Theme::Palette::Card));
    IconImage(timer.GameObject(), Icon::Clock, Center({54, 54}, {-74, 0}));
    Engine::Label& timeText = Text(timer.GameObject(), "TimeText",
                                   {.place = Center({140, 64}, {28, 0}), .size = Theme::Type::Counter, .wrap = false});
    PassPointers(timer.GameObject());
    return {header, &timeBooster, &paint, &timer.GameObject(), &timeText};
}

} // namespace Game::UI
