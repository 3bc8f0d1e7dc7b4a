/*
 * Turns quads and triangles into vertices, indices and draw commands at the end of one shared
 * list. Each shape reserves its indices in a command, adds its vertices, then appends the indices.
 * Reserve has to run before that append, since a new command takes the current index count as its
 * start.
 */
#include "engine/canvas/Painter.h"

namespace Engine {

namespace {

std::optional<glm::vec4> ClipVector(const std::optional<Rect>& clip) {
    if (!clip)
        return std::nullopt;
    return glm::vec4(clip->min, clip->size);
}

} // namespace

glm::u8vec4 Painter::Pack(glm::vec4 color) const {
    // Group alpha goes in before rounding: 0.5 under a group at 0.5 packs as 63.75, so 64.
    color.a *= _alpha;
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

void Painter::Reserve(std::uint32_t indexCount, TextureId texture) {
    auto& commands = _list->commands;
    const auto clip = ClipVector(_clip);
    // Only the last command can grow, because a command covers one unbroken run of indices.
    // Returning to an earlier texture or clip starts a new command, which keeps the drawing order.
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip)
        commands.push_back({static_cast<std::uint32_t>(_list->indices.size()), 0, texture, clip});
    commands.back().indexCount += indexCount;
}

std::uint32_t Painter::Vertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color) {
    _list->vertices.push_back({glm::vec3(_matrix * glm::vec4(position, 0, 1)), uv, color});
    return static_cast<std::uint32_t>(_list->vertices.size() - 1);
}

glm::vec2 Painter::PixelSnap(glm::vec2 local) const {
    if (!_snapping || _objectScale <= 0)
        return local;
    const glm::vec2 placed(_matrix * glm::vec4(local, 0, 1));
    const glm::vec2 snapped = glm::round(placed * _pixelsPerUnit) / _pixelsPerUnit;
    // The shift is measured in list space, then divided back into object units. At 2 pixels per
    // unit and scale 1, a point placed at 10.3 is 20.6 pixels, rounds to 21 and moves by 0.2.
    return local + (snapped - placed) / _objectScale;
}

void Painter::Quad(const Corners& positions, const Corners& uvs, glm::vec4 color, TextureId texture) {
    // Fully transparent shapes leave before Reserve, so they cannot split a batch.
    if (color.a * _alpha <= 0)
        return;
    Reserve(6, texture);
    const glm::u8vec4 packed = Pack(color);
    std::uint32_t first = Vertex(positions.points[0], uvs.points[0], packed);
    for (int i = 1; i < 4; ++i)
        Vertex(positions.points[i], uvs.points[i], packed);
    // Both triangles share the diagonal from corner 0 to corner 2, so corners must follow the
    // outline in order.
    _list->indices.insert(_list->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Quad(const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, TextureId texture) {
    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    // Texture rows run downwards, canvas y upwards: the top edge takes the smaller v.
    Quad(Corners{{low, {low.x, high.y}, high, {high.x, low.y}}},
         Corners{{glm::vec2(uvMin.x, uvMax.y), uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax}}, color, texture);
}

void Painter::Fill(const Corners& positions, glm::vec4 color) {
    // One white point for all corners leaves the colour flat, and using the atlas texture lets
    // fills join neighbouring atlas quads.
    const glm::vec2 white = _atlas->WhiteUv();
    Quad(positions, Corners{{white, white, white, white}}, color, _atlas->Texture());
}

void Painter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC,
                       glm::vec4 color, TextureId texture) {
    if (color.a * _alpha <= 0)
        return;
    Reserve(3, texture);
    const glm::u8vec4 packed = Pack(color);
    const std::uint32_t first = Vertex(a, uvA, packed);
    Vertex(b, uvB, packed);
    Vertex(c, uvC, packed);
    _list->indices.insert(_list->indices.end(), {first, first + 1, first + 2});
}

} // namespace Engine
