#pragma once
// CanvasScreen: the screen canvases are laid out for: its size in pixels (the input's screen size, which the host
// keeps up to date) and its safe area (the part no notch or rounded corner covers, all of it unless set), both with
// y up from the bottom-left.
#include "engine/canvas/Rect.h"

#include <glm/glm.hpp>

namespace Engine::CanvasScreen {

glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
Rect SafeArea();
void SetSafeArea(const Rect& pixels);
// Half the height, in world units, that the UI camera shows.
float UiCameraSize();
// All of the screen safe again; the engine's start hooks call this.
void Reset();

} // namespace Engine::CanvasScreen
