// The frame-rate readout: a dark pill near the bottom left with the rate, and two small buttons under it, out of
// the way of the dialogs.
#include "ui/level/UIDebugFramerate.h"

#include "ui/Layout.h"

namespace Game::UI {

UIDebugFramerate::Parts UIDebugFramerate::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    Engine::GameObject& panel = Node(screen, "Readout", {{300, 400}, {20, 240}, {0, 0}});
    Engine::Image& pill = Panel(panel, "Pill", Top({300, 80}), Theme::ToastColor());
    pill.SetRaycastTarget(false);
    Engine::Label& fps =
        Text(pill.GameObject(), "Fps",
             {.place = Center({270, 64}), .size = Theme::Type::Small, .color = Palette::White, .wrap = false});
    const ButtonOptions small{.place = Top({300, Theme::Metric::TouchTarget}, {0, -100}),
                              .color = ButtonColor::Blue,
                              .textKey = "DEBUG_RESOLVE",
                              .textSize = Theme::Type::Small};
    const ButtonParts resolve = Button(panel, "Resolve", small);
    ButtonOptions timeoutLook = small;
    timeoutLook.place = Top({300, Theme::Metric::TouchTarget}, {0, -240});
    timeoutLook.color = ButtonColor::Red;
    timeoutLook.textKey = "DEBUG_TIMEOUT";
    const ButtonParts timeout = Button(panel, "Timeout", timeoutLook);
    return {&fps, &resolve.button, &timeout.button};
}

} // namespace Game::UI
