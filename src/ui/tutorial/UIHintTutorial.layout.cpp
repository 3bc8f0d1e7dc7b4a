// The button tutorial's overlay with the hint and the paint messages on its box.
#include "ui/tutorial/UIHintTutorial.h"

#include "ui/tutorial/TutorialLayout.h"

namespace Game::UI {

UIHintTutorial::Layout UIHintTutorial::Build(Engine::GameObject& screen) {
    const ButtonTutorialParts view = ButtonTutorialView::Build(screen);
    Engine::Label& hint = TutorialLayout::Message(view.message, "HintMessage", "HINT_TUTORIAL");
    Engine::Label& paint = TutorialLayout::Message(view.message, "PaintMessage", "PAINT_TUTORIAL");
    return {view, &hint, &paint};
}

} // namespace Game::UI
