#pragma once
// CanvasScreen: the screen canvases are laid out for: its size in pixels and its safe area (the part no notch
// or rounded corner covers), both with y up from the bottom-left. The host sets them whenever the window changes;
// tests set them directly. Before anything is set the screen is 1080 by 1920 with all of it safe.
#include "engine/canvas/Rect.h"

#include <glm/glm.hpp>

namespace Engine::CanvasScreen {

glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
Rect SafeArea();
void SetSafeArea(const Rect& pixels);
// Half the height, in world units, that the UI camera shows; 5 unless the UI camera's owner changes it.
float UiCameraSize();
void SetUiCameraSize(float size);
// Back to 1080 by 1920, all safe, camera size 5; the engine's start hooks call this.
void Reset();

} // namespace Engine::CanvasScreen
