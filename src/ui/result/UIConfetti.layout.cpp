// Confetti in the look's colours: a gentle shower across the top and two cannons firing up from the lower corners.
#include "ui/result/UIConfetti.h"

#include "ui/Layout.h"

namespace Game::UI {

namespace {
// Called once for each emitter, so a colour changed here changes in both the shower and the
// cannon.
std::vector<glm::vec4> Colors() {
    namespace Palette = Theme::Palette;
    return {Theme::Color(Palette::Go), Theme::Color(Palette::Warn), Theme::Color(Palette::Coin),
            Theme::Color(Palette::Info), Theme::Color(Palette::Special)};
}
} // namespace

UIConfetti::Parts UIConfetti::Build(Engine::GameObject& screen) {
    using namespace Layout;
    PassPointers(screen);
    // Pieces start near the top with a downward velocity. That velocity alone carries them 120 *
    // 5.5 = 660 to 260 * 5.5 = 1430 units before their lifetime ends.
    auto& shower = Fill(screen, "Shower")
                       .AddComponent<ConfettiEmitter>(ConfettiEmitter::Settings{
                           .origin = {0, 1000},
                           .originSpread = {560, 40},
                           .velocityMin = {-60, -260},
                           .velocityMax = {60, -120},
                           .rate = 24,
                           .lifetime = 5.5f,
                           .colors = Colors(),
                       });
    // One burst fired upwards and pulled back by gravity. Under gravity alone the slowest piece
    // peaks after 1300 / 1500 = 0.87 s, about 563 units up, and the fastest after 1.4 s, 1470
    // units up. Both are below their start again when the 3.2 s end, so a longer lifetime or
    // weaker gravity has to be weighed against the other.
    auto& cannon = Fill(screen, "Cannon")
                       .AddComponent<ConfettiEmitter>(ConfettiEmitter::Settings{
                           .origin = {0, -700},
                           .originSpread = {520, 20},
                           .velocityMin = {-700, 1300},
                           .velocityMax = {700, 2100},
                           .gravity = -1500,
                           .burst = 90,
                           .lifetime = 3.2f,
                           .colors = Colors(),
                       });
    return {&shower, &cannon};
}

} // namespace Game::UI
