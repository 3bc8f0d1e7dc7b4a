#pragma once
// RenderQuality: what the renderer spends on smoothness: the frame's multisampling, the shadow map's size, depth
// bits and the taps of the soft shadow's filter. A GPU gets the full look; a software rasteriser, where every sample
// and tap is CPU time, gets a cheaper one that still reads as the same picture. Use: Detect() once a context is
// current; PLIMVOKE_QUALITY=full|software overrides what it finds. Misuse: Detect() with no context current (it cannot
// see the rasteriser and gives the full look).
#include <optional>
#include <string_view>

namespace Engine {

struct RenderQuality {
    int samples = 4;
    int shadowMapSize = 2048;
    int shadowDepthBits = 24; // 16 or 24
    int shadowTaps = 16;

    static RenderQuality Full();
    static RenderQuality Software();
    // By the name the driver gives itself (GL_RENDERER).
    static bool IsSoftwareRasteriser(std::string_view rendererName);
    // "full" or "software"; nothing for anything else.
    static std::optional<RenderQuality> Named(std::string_view name);
    static RenderQuality Detect();
};

} // namespace Engine
