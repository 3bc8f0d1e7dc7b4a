#pragma once
// Texture: RGBA8 pixels on the GPU. A new texture is transparent black and holds no pixels in memory: the
// rectangles written before its first upload wait as they are, and the upload clears it on the GPU and sends
// just those. Without a GPU (tests, the headless host) Pixels() lays them into a whole copy. Once uploaded the GPU
// holds the only copy, and each later write goes up by itself. When the renderer's context ends the pixels are
// read back, so the next context can upload them again. Id 0 is a 1x1 white texture.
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
    const std::vector<std::uint8_t>& Pixels() const;

    // The live texture of an id, or nullptr.
    static Texture* Find(TextureId id);
    // The GL name with the latest pixels uploaded; needs a current GL context. The renderer calls this.
    std::uint32_t Upload();
    // Lets go of every texture's GPU copy (the renderer calls this while its context is still current), reading
    // the pixels back first; the next context uploads them again.
    static void ReleaseAll();

private:
    // A write waiting for the next upload, or for Pixels() before the first.
    struct Pending {
        glm::ivec2 at;
        glm::ivec2 size;
        std::vector<std::uint8_t> rgba;
    };

    void ReadBack();
    void ClearOnGpu() const;
    void AddPending(int x, int y, int width, int height, const std::uint8_t* rgba, int sourceWidth);
    void CopyIntoPixels(int x, int y, int width, int height, const std::uint8_t* rgba, int sourceWidth) const;
    // Lays the waiting writes into a whole copy of the pixels (before the first upload only).
    void KeepPixels() const;
    std::size_t ByteSize() const;

    int _width;
    int _height;
    TextureId _id;
    // The whole picture in memory, or empty: transparent black under the waiting writes, or on the GPU.
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::vector<Pending> _pending;
    mutable std::size_t _pendingBytes = 0;
    // A Clear made after the first upload, done on the GPU before the pending writes.
    bool _clearPending = false;
    std::uint32_t _glName = 0;
};

} // namespace Engine
