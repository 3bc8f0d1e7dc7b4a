#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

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

// Copies rows of width pixels from a source with sourceWidth pixels a row into a target with targetWidth.
void CopyRows(const std::uint8_t* source, int sourceWidth, std::uint8_t* target, int targetWidth, int width,
              int height) {
    for (int row = 0; row < height; ++row)
        std::memcpy(target + static_cast<std::size_t>(row) * targetWidth * 4,
                    source + static_cast<std::size_t>(row) * sourceWidth * 4, static_cast<std::size_t>(width) * 4);
}
} // namespace

Texture::Texture(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _id(Textures().next++) {
    Textures().live[_id] = this;
}

Texture::~Texture() {
    Textures().live.erase(_id);
    if (_glName && Gl::HasContext())
        glDeleteTextures(1, &_glName);
}

std::size_t Texture::ByteSize() const {
    return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba) {
    // Clip to the texture, so a careless caller cannot write past the pixels.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
    if (!rgba || x0 >= x1 || y0 >= y1)
        return;
    const std::uint8_t* source = rgba + (static_cast<std::size_t>(y0 - y) * width + (x0 - x)) * 4;
    if (!_glName && !_pixels.empty()) {
        CopyIntoPixels(x0, y0, x1 - x0, y1 - y0, source, width);
        return;
    }
    AddPending(x0, y0, x1 - x0, y1 - y0, source, width);
    // Without a GPU nothing takes the writes away; past a quarter of the texture one whole copy is smaller.
    if (!_glName && _pendingBytes * 4 > ByteSize())
        KeepPixels();
}

void Texture::AddPending(int x, int y, int width, int height, const std::uint8_t* rgba, int sourceWidth) {
    // A write over the whole texture makes the ones before it moot.
    if (width == _width && height == _height) {
        _pending.clear();
        _pendingBytes = 0;
    }
    Pending& pending = _pending.emplace_back(Pending{{x, y}, {width, height}, {}});
    pending.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    CopyRows(rgba, sourceWidth, pending.rgba.data(), width, width, height);
    _pendingBytes += pending.rgba.size();
}

void Texture::CopyIntoPixels(int x, int y, int width, int height, const std::uint8_t* rgba, int sourceWidth) const {
    CopyRows(rgba, sourceWidth, _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4, _width, width, height);
}

void Texture::KeepPixels() const {
    if (_glName)
        return;
    if (_pixels.empty())
        _pixels.assign(ByteSize(), 0);
    for (const Pending& write : _pending)
        CopyIntoPixels(write.at.x, write.at.y, write.size.x, write.size.y, write.rgba.data(), write.size.x);
    _pending.clear();
    _pendingBytes = 0;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    KeepPixels();
    return _pixels;
}

void Texture::Clear() {
    _pending.clear();
    _pendingBytes = 0;
    if (!_glName) {
        std::vector<std::uint8_t>().swap(_pixels);
        return;
    }
    _clearPending = true;
}

Texture* Texture::Find(TextureId id) {
    auto found = Textures().live.find(id);
    return found == Textures().live.end() ? nullptr : found->second;
}

void Texture::ReleaseAll() {
    for (auto& [id, texture] : Textures().live)
        texture->ReadBack();
}

void Texture::ReadBack() {
    if (!_glName)
        return;
    if (Gl::HasContext()) {
        Upload();
        _pixels.resize(ByteSize());
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _glName, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &_glName);
    } else {
        // The context went first and took the pixels with it: what is left are the writes not yet uploaded, which
        // wait on a clear texture.
        _pixels.clear();
    }
    _glName = 0;
    _clearPending = false;
}

// Clears through a framebuffer of its own, leaving the caller's framebuffer, scissor, colour mask and clear colour
// as they were.
void Texture::ClearOnGpu() const {
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _glName, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glDeleteFramebuffers(1, &framebuffer);
}

std::uint32_t Texture::Upload() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!_glName) {
        glGenTextures(1, &_glName);
        glBindTexture(GL_TEXTURE_2D, _glName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const bool whole = !_pixels.empty();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     whole ? _pixels.data() : nullptr);
        // From here the GPU holds the pixels; keeping a second copy would double the memory of every texture.
        std::vector<std::uint8_t>().swap(_pixels);
        // Storage made without pixels holds whatever it holds, unless a waiting write covers all of it.
        const bool covered = !_pending.empty() && _pending.front().size == glm::ivec2(_width, _height);
        _clearPending = !whole && !covered;
    }
    if (std::exchange(_clearPending, false))
        ClearOnGpu();
    if (_pending.empty())
        return _glName;
    glBindTexture(GL_TEXTURE_2D, _glName);
    for (const Pending& write : _pending)
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.at.x, write.at.y, write.size.x, write.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        write.rgba.data());
    _pending.clear();
    return _glName;
}

} // namespace Engine
