// The notice: a message box at the top of the board, under the header.
#include "ui/tutorial/UITutorialDialog.h"

#include "ui/Layout.h"
#include "ui/tutorial/TutorialLayout.h"

namespace Game::UI {

UITutorialDialog::Layout UITutorialDialog::Build(Engine::GameObject& screen) {
    const TutorialLayout::MessageParts message =
        TutorialLayout::MessageBox(screen, "Notice", UI::Layout::Top({920, 190}, {0, -290}));
    Engine::Label& text = TutorialLayout::Message(message, "MessageText");
    UI::Layout::PassPointers(screen);
    return {&message.animator, &text, message.style};
}

} // namespace Game::UI
