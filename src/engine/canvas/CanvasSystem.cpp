/*
 * Drops pointer, screen, atlas and font state in turn; the shared atlas is made again on its next
 * use.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/text/Fonts.h"

namespace Engine::CanvasSystem {

void Reset() {
    EventSystem::Reset();
    CanvasScreen::Reset();
    Atlas::ResetShared();
    Fonts::Reset();
}

} // namespace Engine::CanvasSystem
