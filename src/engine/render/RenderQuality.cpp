#include "engine/render/RenderQuality.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

#include <array>
#include <cstdlib>
#include <string>

namespace Engine {

RenderQuality RenderQuality::Full() { return {}; }

// A quarter of the shadow map still gives about one texel per pixel over the board at phone sizes, and eight taps
// turned from pixel to pixel keep the edge soft; without multisampling the rasteriser shades each pixel once.
// The map is fitted to the casters, so 16 depth bits are far finer than the shadow's bias, in half the memory
// (a software rasteriser keeps it in the process).
RenderQuality RenderQuality::Software() {
    return {.samples = 0, .shadowMapSize = 1024, .shadowDepthBits = 16, .shadowTaps = 8};
}

bool RenderQuality::IsSoftwareRasteriser(std::string_view rendererName) {
    constexpr std::array<std::string_view, 5> software{"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer",
                                                       "Basic Render"};
    for (std::string_view name : software)
        if (rendererName.find(name) != std::string_view::npos)
            return true;
    return false;
}

std::optional<RenderQuality> RenderQuality::Named(std::string_view name) {
    if (name == "full")
        return Full();
    if (name == "software")
        return Software();
    return std::nullopt;
}

RenderQuality RenderQuality::Detect() {
    if (const char* asked = std::getenv("PLIMVOKE_QUALITY")) {
        if (std::optional<RenderQuality> quality = Named(asked))
            return *quality;
        Log::Warning(std::string("PLIMVOKE_QUALITY is full or software, not ") + asked);
    }
    if (!Gl::HasContext())
        return Full();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && IsSoftwareRasteriser(name) ? Software() : Full();
}

} // namespace Engine
