#pragma once
// ScreenReader: what a player sees on the screen, read from the canvases as last laid out. A button counts only when
// it is active, interactable, has come to rest, and a press at its centre really lands on it (nothing covers it,
// and no overlay that lets presses through is counted as a cover, though its own buttons count). It reads the game and
// never writes it. Misuse: reading before the first frame is laid out (nothing is found).
#include "engine/core/Ref.h"
#include "ui/widgets/UIAppButton.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

struct SeenButton {
    Engine::Ref<Game::UI::UIAppButton> button;
    std::string name;   // the button object's own name: "Next", "Close", ...
    std::string screen; // the root canvas it sits on
    glm::vec2 centre{0};
};

class ScreenReader {
public:
    // The name of the topmost screen canvas that draws anything, the banner strip and the coin counter that lie over
    // every screen aside; none when nothing is drawn.
    static std::optional<std::string> TopScreen();
    // Every button a press would reach now.
    static std::vector<SeenButton> Buttons();
    // The screen point at the centre of a UI object, as last laid out.
    static glm::vec2 Centre(const Engine::GameObject& object);
    // A point of the object that a press would reach: its centre, else the first of a few points across it (as a
    // finger goes for the part of a button that nothing covers); none when every one is covered.
    static std::optional<glm::vec2> ReachablePoint(const Engine::GameObject& object);
    // Whether the first thing a press at the point meets (overlays that let presses through aside) is the object or
    // a part of it.
    static bool PressLandsOn(glm::vec2 point, const Engine::GameObject& object);
};

} // namespace Playtest
