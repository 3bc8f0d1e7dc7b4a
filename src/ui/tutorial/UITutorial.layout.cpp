// The first level's overlay: the message box just under the header, above the floor plan, and the finger over
// the whole board.
#include "ui/tutorial/UITutorial.h"

#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/tutorial/TutorialLayout.h"

namespace Game::UI {

UITutorial::Layout UITutorial::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    const TutorialLayout::MessageParts message =
        TutorialLayout::MessageBox(screen, "Message", Top({920, 190}, {0, -290}));
    Engine::Label& text = TutorialLayout::Message(message, "MessageText");
    Engine::GameObject& layer = Fill(screen, "FingerLayer");
    Engine::GameObject& finger = TutorialLayout::Finger(layer);
    PassPointers(screen);
    return {finger.GetComponent<Engine::RectTransform>(),
            finger.GetComponent<Engine::Animator>(),
            &message.root,
            &message.animator,
            &text,
            message.style};
}

} // namespace Game::UI
