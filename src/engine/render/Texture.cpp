#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace Engine {

namespace {
struct Registry {
    std::unordered_map<TextureId, Texture*> live; // non-owning; each texture leaves in its destructor
    TextureId next = 1;
};
Registry& Textures() {
    static Registry registry;
    return registry;
}
} // namespace

Texture::Texture(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _id(Textures().next++),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {
    Textures().live[_id] = this;
}

Texture::~Texture() {
    Textures().live.erase(_id);
    if (_glName && Gl::HasContext())
        glDeleteTextures(1, &_glName);
}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba) {
    // Clip to the texture, so a careless caller cannot write past the pixels.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
    if (!rgba || x0 >= x1 || y0 >= y1)
        return;
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* source = rgba + (static_cast<std::size_t>(row - y) * width + (x0 - x)) * 4;
        std::uint8_t* target = _pixels.data() + (static_cast<std::size_t>(row) * _width + x0) * 4;
        std::memcpy(target, source, static_cast<std::size_t>(x1 - x0) * 4);
    }
    _dirty = true;
}

Texture* Texture::Find(TextureId id) {
    auto found = Textures().live.find(id);
    return found == Textures().live.end() ? nullptr : found->second;
}

void Texture::ReleaseAll() {
    for (auto& [id, texture] : Textures().live) {
        if (texture->_glName && Gl::HasContext())
            glDeleteTextures(1, &texture->_glName);
        texture->_glName = 0;
        texture->_dirty = true;
    }
}

std::uint32_t Texture::Upload() {
    if (!_glName) {
        glGenTextures(1, &_glName);
        glBindTexture(GL_TEXTURE_2D, _glName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _dirty = true;
    }
    if (_dirty) {
        glBindTexture(GL_TEXTURE_2D, _glName);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        _dirty = false;
    }
    return _glName;
}

} // namespace Engine
