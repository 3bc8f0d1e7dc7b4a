#pragma once
// Texture: RGBA8 pixels on the GPU. Without a GPU (tests, the headless host) the pixels stay in memory only,
// so everything above can run and be checked without drawing. Id 0 is a 1x1 white texture.
// Misuse: writing pixels every frame for a texture that does not change (each write uploads it again).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

using TextureId = std::uint32_t;

class Texture {
public:
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureId Id() const { return _id; }

    // Replaces a rectangle of pixels (tightly packed RGBA8 rows); uploads lazily before the next draw.
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba);
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // The live texture of an id, or nullptr.
    static Texture* Find(TextureId id);
    // The GL name with the latest pixels uploaded; needs a current GL context. The renderer calls this.
    std::uint32_t Upload();
    // Lets go of every texture's GPU copy (the renderer calls this as its context ends); pixels stay, and the next
    // context uploads them again.
    static void ReleaseAll();

private:
    int _width;
    int _height;
    TextureId _id;
    std::vector<std::uint8_t> _pixels;
    std::uint32_t _glName = 0;
    bool _dirty = true;
};

} // namespace Engine
