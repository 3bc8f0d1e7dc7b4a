// Textures for tests that run before a renderer exists: the pixels stay in memory. Weak, so the renderer's
// own definitions take over wherever they are linked.
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

namespace {

TextureId NextId() {
    static TextureId next = 0;
    return ++next;
}

} // namespace

[[gnu::weak]] Texture::Texture(int width, int height)
    : _width(width), _height(height), _id(NextId()),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

[[gnu::weak]] Texture::~Texture() = default;

[[gnu::weak]] void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba) {
    for (int row = 0; row < height; ++row)
        std::copy_n(rgba + static_cast<std::size_t>(row * width * 4), width * 4,
                    _pixels.begin() + (static_cast<std::ptrdiff_t>(y + row) * _width + x) * 4);
}

} // namespace Engine
