#pragma once
// The OpenGL ES 3.0 entry points, and whether a context is current on this thread.
#include <GLES3/gl3.h>

namespace Engine::Gl {

bool HasContext();

} // namespace Engine::Gl
