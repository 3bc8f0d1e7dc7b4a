// The button tutorial's overlay with the time booster's message on its box.
#include "ui/tutorial/UITimeBoosterTutorial.h"

#include "ui/tutorial/TutorialLayout.h"

namespace Game::UI {

UITimeBoosterTutorial::Layout UITimeBoosterTutorial::Build(Engine::GameObject& screen) {
    const ButtonTutorialParts view = ButtonTutorialView::Build(screen);
    return {view, &TutorialLayout::Message(view.message, "Message", "TIME_BOOSTER_TUTORIAL")};
}

} // namespace Game::UI
