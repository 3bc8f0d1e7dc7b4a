#pragma once
// Atlas: the one texture every canvas draws from: glyphs, icons and a white square for flat fills.
// Contract: regions are packed on shelves and cached by key; when the texture is full it is cleared and
// everything is packed again on demand, so callers ask for their regions every time they fill a draw list and
// never keep one across frames. When it fills again within a second of being cleared, the screen's
// pictures do not fit (a large screen): it doubles, up to its largest size, instead of clearing every frame.
// The shared atlas starts at the size the screen needs: pictures are drawn at screen pixels, so a phone at half
// the reference size packs its screens into a quarter of the texture a full-size one needs.
// Misuse: caching an AtlasRegion in a component.
#include "engine/render/Texture.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

struct AtlasRegion {
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    glm::ivec2 size{0};   // pixels
    glm::ivec2 offset{0}; // glyphs: left and top bearing in pixels
};

// Pixels for a new region: RGBA8 rows, tightly packed.
struct AtlasPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    glm::ivec2 offset{0};
};

class Atlas {
public:
    explicit Atlas(int size = 2048, int largest = 4096);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The region for a key, made by the producer on first use; nothing when it cannot be made or does not fit.
    std::optional<AtlasRegion> Find(const std::string& key, const std::function<std::optional<AtlasPixels>()>& make);
    // The centre of the white square, for untextured fills.
    glm::vec2 WhiteUv() const { return _whiteUv; }
    TextureId Texture() const;
    const Engine::Texture& Pixels() const { return *_texture; }
    // Grows each time the texture is cleared; a draw list filled before then is stale.
    int Generation() const { return _generation; }
    std::size_t RegionCount() const { return _regions.size(); }
    int Size() const { return _size; }

    // The side that holds the pictures of a screen of that many pixels.
    static int SizeFor(glm::ivec2 screen);
    // The atlas all canvases share, created on first use at the size the screen needs, and dropped by the engine's
    // start hooks.
    static Atlas& Shared();
    static void ResetShared();

private:
    std::optional<glm::ivec2> Allocate(int width, int height);
    void Clear();
    void MakeRoom();

    int _size;
    int _largest;
    int _clearedAtFrame;
    std::unique_ptr<Engine::Texture> _texture;
    std::unordered_map<std::string, std::optional<AtlasRegion>> _regions;
    glm::ivec2 _shelf{0};
    int _shelfHeight = 0;
    glm::vec2 _whiteUv{0};
    int _generation = 0;
};

} // namespace Engine
