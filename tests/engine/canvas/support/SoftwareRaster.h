#pragma once
// Draws a draw list into an RGBA image on the CPU, so tests can look at what a canvas shows without a GPU:
// triangles filled with bilinear texture samples times vertex colour, blended over what is there, clipped.
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine::Testing {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels; // straight alpha, row 0 at the top

    RgbaImage(int w, int h, glm::vec4 fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
    glm::vec4 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // y up from the bottom, like the canvas.
    glm::vec4 AtCanvas(int x, int yUp) const { return At(x, height - 1 - yUp); }
    void SavePng(const std::string& path) const;
};

// List units times scale are pixels, y up; the texture serves every command (the canvas uses one atlas).
void Rasterise(const DrawList& list, const Texture& texture, float scale, RgbaImage& image);

} // namespace Engine::Testing
