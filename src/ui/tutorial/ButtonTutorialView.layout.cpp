// The dim over everything, the message box under the header, the header's button area above them and the finger
// over all.
#include "ui/tutorial/ButtonTutorialView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/Layout.h"
#include "ui/level/HeaderLayout.h"
#include "ui/tutorial/TutorialAnimations.h"

namespace Game::UI {

ButtonTutorialParts ButtonTutorialView::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    Engine::GameObject& overlay = Fill(screen, TutorialAnimations::Overlay);
    overlay.AddComponent<Engine::CanvasGroup>();
    // The dim takes every pointer: only the lifted button can be pressed.
    Fill(overlay, "Dim").AddComponent<Engine::Image>().SetColor(Theme::Dim());
    const TutorialLayout::MessageParts message =
        TutorialLayout::MessageBox(overlay, "Message", Top({920, 210}, {0, -300}));
    PassPointers(message.root);
    Engine::GameObject& contentRoot = HeaderLayout::Area(overlay);
    Engine::GameObject& pointer = HeaderLayout::Area(overlay);
    pointer.SetName("Pointer");
    Engine::GameObject& finger = TutorialLayout::Finger(pointer);

    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(TutorialAnimations::ButtonTutorial());
    animator.Advance(0);
    return {&animator, &contentRoot, finger.GetComponent<Engine::RectTransform>(), message};
}

} // namespace Game::UI
