#include "engine/canvas/Atlas.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

// Two clear texels between images: a picture drawn at half size samples one texel past its edge.
constexpr int Padding = 2;
constexpr int WhiteSize = 4;
// Full again within a second of a clear: the screen's pictures do not fit, and it would clear over and over. A
// screen that does not fit fills it again at once; a longer stretch of new pictures (a result screen's animated
// texts, then the next level) is served by packing again, a few milliseconds, rather than by four times the memory.
constexpr int ThrashFrames = 60;
// What the screens pack into at the reference canvas size (a 1080 x 1920 phone), and the steps below it.
constexpr int ReferenceSize = 2048;
constexpr int SizeStep = 256;

std::unique_ptr<Atlas>& SharedSlot() {
    static std::unique_ptr<Atlas> shared;
    return shared;
}

} // namespace

Atlas::Atlas(int size, int largest)
    : _size(size), _largest(std::max(size, largest)), _clearedAtFrame(std::numeric_limits<int>::min() / 2),
      _texture(std::make_unique<Engine::Texture>(size, size)) {
    Clear();
}

Atlas::~Atlas() = default;

TextureId Atlas::Texture() const { return _texture->Id(); }

void Atlas::Clear() {
    _regions.clear();
    _shelf = {0, 0};
    _shelfHeight = 0;
    // A repack must not leave old pictures in the gaps, or they bleed into the new neighbours' edges.
    _texture->Clear();
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(WhiteSize) * WhiteSize * 4, 255);
    const std::optional<glm::ivec2> spot = Allocate(WhiteSize, WhiteSize);
    if (!spot)
        throw std::logic_error("the white square does not fit an empty atlas page");
    const glm::ivec2 at = *spot;
    _texture->Write(at.x, at.y, WhiteSize, WhiteSize, white.data());
    _whiteUv = (glm::vec2(at) + glm::vec2(WhiteSize / 2.0f)) / static_cast<float>(_size);
    ++_generation;
}

std::optional<glm::ivec2> Atlas::Allocate(int width, int height) {
    if (width + Padding > _size || height + Padding > _size)
        return std::nullopt;
    if (_shelf.x + width + Padding > _size) {
        _shelf = {0, _shelf.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_shelf.y + height + Padding > _size)
        return std::nullopt;
    const glm::ivec2 at = _shelf;
    _shelf.x += width + Padding;
    _shelfHeight = std::max(_shelfHeight, height + Padding);
    return at;
}

std::optional<AtlasRegion> Atlas::Find(const std::string& key,
                                       const std::function<std::optional<AtlasPixels>()>& make) {
    if (auto it = _regions.find(key); it != _regions.end())
        return it->second;
    const std::optional<AtlasPixels> pixels = make();
    if (!pixels) {
        _regions.emplace(key, std::nullopt);
        return std::nullopt;
    }
    std::optional<glm::ivec2> at = Allocate(pixels->width, pixels->height);
    if (!at) {
        MakeRoom();
        at = Allocate(pixels->width, pixels->height);
        if (!at) {
            Log::Error("UI image too large for the atlas: " + key);
            return std::nullopt;
        }
    }
    if (pixels->width > 0 && pixels->height > 0)
        _texture->Write(at->x, at->y, pixels->width, pixels->height, pixels->rgba.data());
    const float scale = 1.0f / static_cast<float>(_size);
    AtlasRegion region{glm::vec2(*at) * scale,
                       glm::vec2(*at + glm::ivec2(pixels->width, pixels->height)) * scale,
                       {pixels->width, pixels->height},
                       pixels->offset};
    _regions.emplace(key, region);
    return region;
}

void Atlas::MakeRoom() {
    const int frame = Time::FrameCount();
    if (frame - _clearedAtFrame <= ThrashFrames && _size < _largest) {
        _size = std::min(_size * 2, _largest);
        _texture = std::make_unique<Engine::Texture>(_size, _size);
        _shelf = {0, 0};
        _shelfHeight = 0;
        Log::Info(fmt::format("UI atlas grown to {0}x{0}", _size));
    } else
        // Pictures of screens long gone make room for the new ones: the cache starts over, as sized.
        Log::Info("UI atlas full: packing again");
    _clearedAtFrame = frame;
    Clear();
}

int Atlas::SizeFor(glm::ivec2 screen) {
    // The screen canvases' scale: pictures are drawn at that many pixels per canvas unit.
    const glm::vec2 scale = glm::vec2(screen) / Canvas::ReferenceSize;
    const float side = std::ceil(ReferenceSize * std::max(std::min(scale.x, scale.y), 0.0f) / SizeStep) * SizeStep;
    return static_cast<int>(std::clamp(side, float{SizeStep}, float{ReferenceSize}));
}

Atlas& Atlas::Shared() {
    auto& shared = SharedSlot();
    if (!shared)
        shared = std::make_unique<Atlas>(SizeFor(CanvasScreen::Size()));
    return *shared;
}

void Atlas::ResetShared() { SharedSlot().reset(); }

} // namespace Engine
