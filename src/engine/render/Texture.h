#pragma once
// Texture: RGBA8 pixels on the GPU. Until its first upload, and always without a GPU (tests, the headless host),
// the pixels are kept in memory; once uploaded the GPU holds the only copy, and each later write goes up by itself,
// just the rectangle written. When the renderer's context ends the pixels are read back, so the next context can
// upload them again. Id 0 is a 1x1 white texture.
// Misuse: writing pixels every frame for a texture that does not change (each write is a copy to the GPU);
// reading Pixels() of an uploaded texture (they are on the GPU, and the copy here is empty).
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

    // Replaces a rectangle of pixels (tightly packed RGBA8 rows); it reaches the GPU before the next draw.
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba);
    // Makes every pixel transparent black; on the GPU too, without a copy of the pixels.
    void Clear();
    // The pixels while they are kept here; empty while the GPU holds them.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // The live texture of an id, or nullptr.
    static Texture* Find(TextureId id);
    // The GL name with the latest pixels uploaded; needs a current GL context. The renderer calls this.
    std::uint32_t Upload();
    // Lets go of every texture's GPU copy (the renderer calls this while its context is still current), reading
    // the pixels back first; the next context uploads them again.
    static void ReleaseAll();

private:
    // A write made after the first upload, waiting for the next one.
    struct Pending {
        glm::ivec2 at;
        glm::ivec2 size;
        std::vector<std::uint8_t> rgba;
    };

    void ReadBack();
    void ClearOnGpu() const;

    int _width;
    int _height;
    TextureId _id;
    std::vector<std::uint8_t> _pixels;
    std::vector<Pending> _pending;
    // A Clear made after the first upload, done on the GPU before the pending writes.
    bool _clearPending = false;
    std::uint32_t _glName = 0;
};

} // namespace Engine
