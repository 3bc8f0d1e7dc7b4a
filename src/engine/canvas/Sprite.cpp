/*
 * Keeps an SVG as text and rasterises it on demand. Construction reads a size from the text and
 * throws if there is none. Find rounds the wanted pixels up to a step, forms an atlas key from the
 * sprite's id and that size, and passes the atlas a callback that does the drawing. The id keeps
 * sprites with the same name apart.
 */
#include "engine/canvas/Sprite.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

std::optional<float> Attribute(const std::string& svg, const std::string& name) {
    // The match stays inside the opening svg tag, and the whitespace before the name stops "width"
    // matching within "stroke-width". A unit is ignored: "24px" reads as 24.
    const std::regex pattern("<svg[^>]*\\s" + name + "\\s*=\\s*\"([0-9.]+)");
    std::smatch match;
    if (std::regex_search(svg, match, pattern))
        return std::stof(match[1].str());
    return std::nullopt;
}

glm::vec2 ReadSize(const std::string& svg) {
    const auto width = Attribute(svg, "width");
    const auto height = Attribute(svg, "height");
    // One of the two alone is not enough and falls through to the viewBox, where "0 0 24 32" gives
    // 24 by 32.
    if (width && height)
        return {*width, *height};
    std::smatch match;
    if (std::regex_search(svg, match,
                          std::regex("viewBox\\s*=\\s*\"[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)")))
        return {std::stof(match[1].str()), std::stof(match[2].str())};
    // The constructor turns this zero size into its exception.
    return {0, 0};
}

std::optional<AtlasPixels> Rasterise(const std::string& svg, glm::ivec2 pixels) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y);
    // The loader leaves the stream open, so it is closed here, ahead of the null check, to cover
    // failure too.
    SDL_RWclose(source);
    if (!drawn)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba)
        return std::nullopt;
    AtlasPixels result{rgba->w, rgba->h, {}, {0, 0}};
    result.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Surface rows can be padded out to pitch, while the result is tightly packed, so rows are
    // copied one at a time.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rgba->w * 4,
                    result.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return result;
}

// Raster sizes come in steps of an eighth of an octave (at most 9 % above the size asked for, drawn a little
// smaller), so a picture that grows or shrinks in an animation is drawn a few times, not once a frame.
int StepUp(int pixels) {
    constexpr double StepsPerOctave = 8;
    if (pixels <= 16)
        return pixels;
    // For 100, log2 is about 6.644, or 53.15 steps; that rounds up to 54, and 2^6.75 gives 108.
    // The small subtraction keeps a size already on a step from being pushed to the next by
    // rounding error.
    const double step = std::ceil(std::log2(pixels) * StepsPerOctave - 1e-9) / StepsPerOctave;
    return static_cast<int>(std::lround(std::exp2(step)));
}

int NextId() {
    static int next = 0;
    return ++next;
}

} // namespace

// Members initialise in declaration order, and _svg is declared before _size, so ReadSize sees the
// text already moved in.
Sprite::Sprite(std::string name, std::string svg, glm::vec4 border)
    : _name(std::move(name)), _id(NextId()), _svg(std::move(svg)), _size(ReadSize(_svg)), _border(border) {
    if (_size.x <= 0 || _size.y <= 0)
        throw std::runtime_error("SVG without a size: " + _name);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path, glm::vec4 border) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::make_shared<Sprite>(path, text.str(), border);
}

std::optional<AtlasRegion> Sprite::Find(Atlas& atlas, glm::ivec2 pixels) const {
    pixels = glm::max(pixels, glm::ivec2(1));
    // Stepping comes before the key is built, so nearby sizes share one entry: 100 and 105 both
    // become 108.
    pixels = {StepUp(pixels.x), StepUp(pixels.y)};
    return atlas.Find(fmt::format("svg:{}:{}x{}", _id, pixels.x, pixels.y), [&] {
        auto drawn = Rasterise(_svg, pixels);
        if (!drawn)
            Log::Error(fmt::format("cannot draw SVG {}: {}", _name, IMG_GetError()));
        return drawn;
    });
}

} // namespace Engine
