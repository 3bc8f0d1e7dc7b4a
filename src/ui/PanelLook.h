#pragma once
// PanelLook: the game's palette on the developer panels' ImGui parts (the editor's panel and the options panel):
// cream cards and paper, ink text, green actions with a lighter hover and a deeper press. Each panel keeps its own
// sizes and sets them on the look it takes.
#include "engine/devui/DevUiLook.h"

namespace Game::UI {

// The deeper green of a pressed action, also the colour of a panel's line that reports success.
inline constexpr const char* PanelGoDeep = "#3A9A6A";

Engine::DevUiLook PanelLook();

} // namespace Game::UI
