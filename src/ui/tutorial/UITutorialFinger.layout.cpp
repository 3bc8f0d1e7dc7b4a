// A full-screen layer holding only the tapping finger.
#include "ui/tutorial/UITutorialFinger.h"

#include "ui/Layout.h"
#include "ui/tutorial/TutorialLayout.h"

namespace Game::UI {

UITutorialFinger::Layout UITutorialFinger::Build(Engine::GameObject& screen) {
    Engine::GameObject& layer = UI::Layout::Fill(screen, "FingerLayer");
    Engine::GameObject& finger = TutorialLayout::Finger(layer);
    UI::Layout::PassPointers(screen);
    // The layer is handed over with the finger because Show converts world points into that
    // layer's space, which is where the finger's anchored position is measured.
    return {finger.GetComponent<Engine::RectTransform>(), layer.GetComponent<Engine::RectTransform>()};
}

} // namespace Game::UI
