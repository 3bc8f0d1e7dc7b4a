// The blocker: paper with a turning mark for loads, a veil with the same mark for purchases; both take every pointer.
#include "ui/widgets/UILoading.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/Layout.h"

namespace Game::UI {

UILoading::Parts UILoading::Build(Engine::GameObject& screen) {
    using namespace Layout;
    auto& group = screen.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& white = Fill(screen, "White");
    white.AddComponent<Engine::Image>().SetColor(Theme::Color(Theme::Palette::Paper));
    Spinner(white, Center({140, 140}), Theme::Color(Theme::Palette::Plot));
    Engine::GameObject& veil = Fill(screen, "Veil");
    veil.AddComponent<Engine::Image>().SetColor(Theme::Veil());
    Spinner(veil, Center({140, 140}), Theme::Color(Theme::Palette::White));
    return {&group, &white, &veil};
}

} // namespace Game::UI
