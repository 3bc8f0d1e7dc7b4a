// The toast: a dark rounded strip with white text, at the header or the footer; it passes every pointer through.
#include "ui/widgets/UIGlobalToast.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/Animations.h"
#include "ui/Layout.h"

namespace Game::UI {

UIGlobalToast::Parts UIGlobalToast::Build(Engine::GameObject& screen) {
    using namespace Layout;
    Engine::GameObject& root = Fill(screen, "Toast root");
    Engine::GameObject& body = Node(root, Animations::ToastBody, Center({900, 150}));
    body.AddComponent<Engine::CanvasGroup>();
    Panel(body, "Strip", Center({900, 150}), Theme::ToastColor());
    Engine::Label& text = Text(body, "Text", {.place = Center({820, 120}), .color = Theme::Palette::White});
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(Animations::Toast());
    animator.SetUnscaledTime(true);
    animator.Advance(0);
    PassPointers(screen);
    return {&animator, &text};
}

} // namespace Game::UI
