#pragma once
// PanelLook: the game's palette on the developer panels' ImGui parts (the editor's panel and the options panel):
// cream cards and paper, ink text, green actions with a lighter hover and a deeper press. Each panel keeps its own
// sizes and sets them on the look it takes.
#include "engine/devui/DevUiLook.h"

namespace StageEdit {

Engine::DevUiLook PanelLook();

} // namespace StageEdit
