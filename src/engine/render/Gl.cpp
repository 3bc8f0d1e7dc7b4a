/*
 * Asks SDL for the current context, so destructors can skip GL deletes.
 */
#include "engine/render/Gl.h"

#include <SDL.h>

namespace Engine::Gl {

bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

} // namespace Engine::Gl
