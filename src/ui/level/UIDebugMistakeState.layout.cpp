// The mistake readout: three small white numbers in a dark pill near the bottom right; it takes no pointers.
#include "ui/level/UIDebugMistakeState.h"

#include "ui/Layout.h"

namespace Game::UI {

UIDebugMistakeState::Parts UIDebugMistakeState::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    Engine::Image& pill = Panel(screen, "Readout", {{300, 80}, {-20, 800}, {1, 0}}, Theme::ToastColor());
    Engine::GameObject& row = Row(pill.GameObject(), "Numbers", Center({280, 64}), 12);
    auto number = [&](const char* name) -> Engine::Label& {
        return Text(row, name,
                    {.place = Center({84, 60}), .size = Theme::Type::Small, .color = Palette::White, .wrap = false});
    };
    Engine::Label& mistake = number("Mistake");
    Engine::Label& stalemate = number("Stalemate");
    Engine::Label& probability = number("Probability");
    PassPointers(screen);
    return {&mistake, &stalemate, &probability};
}

} // namespace Game::UI
