/*
 * Draws a canvas draw list into an image on the CPU, so its pixels can be had without a GPU.
 * Rasterise scales the triangles to pixels, clips them, samples the texture through Sample and
 * blends the result over what is there, in list order. Colours are floats from 0 to 1 with
 * straight alpha until SavePng turns them into bytes. Canvas heights count upwards while image
 * rows run from the top, so the row is flipped on writing.
 */
#include "engine/canvas/support/SoftwareRaster.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace Engine::Testing {

namespace {

// Coordinates outside the texture take the nearest edge texel, which lets Sample read past the
// border. The texture must have at least one texel each way.
glm::vec4 Texel(const Texture& texture, int x, int y) {
    x = std::clamp(x, 0, texture.Width() - 1);
    y = std::clamp(y, 0, texture.Height() - 1);
    const std::uint8_t* p = &texture.Pixels()[static_cast<std::size_t>((y * texture.Width() + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

glm::vec4 Sample(const Texture& texture, glm::vec2 uv) {
    // Texel centres lie at halves, so the shift makes whole numbers mean centres: in a texture 4
    // wide, u = 0.375 gives 1.5 - 0.5 = 1, exactly texel 1.
    const glm::vec2 at = uv * glm::vec2(texture.Width(), texture.Height()) - 0.5f;
    // Floored before the conversion, as a plain cast would turn -0.5 into 0 instead of -1 and make
    // the weights negative.
    const glm::ivec2 base(glm::floor(at));
    const glm::vec2 f = at - glm::vec2(base);
    // Filter in premultiplied space so transparent texels bring no colour of their own.
    const auto pre = [&](int dx, int dy) {
        const glm::vec4 t = Texel(texture, base.x + dx, base.y + dy);
        return glm::vec4(glm::vec3(t) * t.a, t.a);
    };
    const glm::vec4 mixed = glm::mix(glm::mix(pre(0, 0), pre(1, 0), f.x), glm::mix(pre(0, 1), pre(1, 1), f.x), f.y);
    // Back to straight alpha; a fully transparent mix has no colour to recover and must not divide
    // by zero.
    return mixed.a > 0 ? glm::vec4(glm::vec3(mixed) / mixed.a, mixed.a) : glm::vec4(0);
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

} // namespace

void RgbaImage::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Clamped first, because a value outside 0 to 1 would not fit a byte. 0.2 becomes 51.
            const glm::u8vec4 c(glm::round(glm::clamp(At(x, y), 0.0f, 1.0f) * 255.0f));
            // Rows are stepped by pitch, as a surface may pad them beyond width * 4 bytes.
            std::copy_n(&c[0], 4, out + y * surface->pitch + x * 4);
        }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

void Rasterise(const DrawList& list, const Texture& texture, float scale, RgbaImage& image) {
    for (const DrawCommand& command : list.commands) {
        // Starting from the image bounds keeps the writes below inside the pixel array, even for
        // triangles that reach past the edge.
        glm::vec2 clipMin(0), clipMax(image.width, image.height);
        if (command.clip) {
            // The clip holds a corner and a size in canvas units, so it is scaled like the
            // vertices.
            clipMin = glm::max(clipMin, glm::vec2(command.clip->x, command.clip->y) * scale);
            clipMax = glm::min(clipMax,
                               glm::vec2(command.clip->x + command.clip->z, command.clip->y + command.clip->w) * scale);
        }
        for (std::uint32_t i = command.firstIndex; i + 3 <= command.firstIndex + command.indexCount; i += 3) {
            const DrawVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                      &list.vertices[list.indices[i + 2]]};
            const glm::vec2 p[3] = {glm::vec2(v[0]->position) * scale, glm::vec2(v[1]->position) * scale,
                                    glm::vec2(v[2]->position) * scale};
            const float area = Edge(p[0], p[1], p[2]);
            // A triangle without area covers nothing and would divide by zero below.
            if (area == 0)
                continue;
            const glm::vec2 low = glm::max(glm::floor(glm::min(p[0], glm::min(p[1], p[2]))), clipMin);
            const glm::vec2 high = glm::min(glm::ceil(glm::max(p[0], glm::max(p[1], p[2]))), clipMax);
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                    const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding, so triangles are drawn whichever way they turn.
                    const float w0 = Edge(p[1], p[2], centre) / area;
                    const float w1 = Edge(p[2], p[0], centre) / area;
                    // Taken from the other two, so the three weights add up to 1.
                    const float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0)
                        continue;
                    const glm::vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
                    const glm::vec4 color =
                        (glm::vec4(v[0]->color) * w0 + glm::vec4(v[1]->color) * w1 + glm::vec4(v[2]->color) * w2) /
                        255.0f;
                    const glm::vec4 source = Sample(texture, uv) * color;
                    // In an image 960 high, y = 0 at the bottom goes to row 959.
                    glm::vec4& target =
                        image.pixels[static_cast<std::size_t>((image.height - 1 - y) * image.width + x)];
                    // Source over target: half-transparent white over opaque black gives alpha 0.5
                    // + 1 * 0.5 = 1 and a grey of 0.5. The division by alpha keeps the stored
                    // colour straight for the next triangle.
                    const float alpha = source.a + target.a * (1 - source.a);
                    const glm::vec3 rgb =
                        alpha > 0
                            ? (glm::vec3(source) * source.a + glm::vec3(target) * target.a * (1 - source.a)) / alpha
                            : glm::vec3(0);
                    target = glm::vec4(rgb, alpha);
                }
        }
    }
}

} // namespace Engine::Testing
