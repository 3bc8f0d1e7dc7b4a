/*
 * Paints a sprite, or a flat colour without one, as a plain quad, a nine-part sliced frame or a
 * partly filled shape. Paint picks the form, and each form asks SourceFor for an atlas region at
 * the pixel size it will be drawn at, then sends quads or triangles to the painter. Rectangles
 * have y up while uvMin.y is the picture's top edge, so each path flips v.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace Engine {

namespace {

// The lower bound on the size avoids dividing by zero for an empty rectangle.
glm::vec2 UvAt(const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec2 point) {
    const glm::vec2 t = (point - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
    return {glm::mix(uvMin.x, uvMax.x, t.x), glm::mix(uvMax.y, uvMin.y, t.y)};
}

// How far clockwise a direction lies from the start angle, in 0..2 pi.
float SweepAngle(glm::vec2 direction, float startAngle) {
    // Angles grow anticlockwise, so subtracting from the start gives a clockwise sweep: from the
    // top (pi/2) to the right (0) is pi/2, a quarter turn.
    float sweep = startAngle - std::atan2(direction.y, direction.x);
    sweep = std::fmod(sweep, glm::two_pi<float>());
    return sweep < 0 ? sweep + glm::two_pi<float>() : sweep;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Bottom:
        return -glm::half_pi<float>();
    case FillOrigin::Right:
        return 0;
    case FillOrigin::Top:
        return glm::half_pi<float>();
    case FillOrigin::Left:
        return glm::pi<float>();
    }
    return 0;
}

} // namespace

// Asked for on every paint, since the atlas may have been cleared since the last one. If the
// sprite yields no region, the white square stands in and the image shows as a flat colour.
Image::Source Image::SourceFor(Painter& painter, glm::vec2 pixels) const {
    Atlas& atlas = painter.Atlas();
    if (_sprite)
        if (const auto region = _sprite->Find(atlas, glm::ivec2(glm::round(pixels))))
            return {atlas.Texture(), region->uvMin, region->uvMax};
    return {atlas.Texture(), atlas.WhiteUv(), atlas.WhiteUv()};
}

// Fits the sprite's proportions inside the rectangle, centred: a 2:1 sprite in 100 by 100 is drawn
// 100 by 50.
Rect Image::DrawRect() const {
    Engine::Rect rect = Rect().Rect();
    if (!_preserveAspect || !_sprite)
        return rect;
    const float aspect = _sprite->Size().x / _sprite->Size().y;
    glm::vec2 size = rect.size;
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {rect.Center() - size / 2.0f, size};
}

void Image::Paint(Painter& painter) {
    // A sliced image whose sprite has no border falls through to the plain quad.
    if (_type == ImageType::Sliced && _sprite && _sprite->HasBorder())
        return PaintSliced(painter);
    if (_type == ImageType::Filled)
        return PaintFilled(painter);
    const Engine::Rect rect = DrawRect();
    const Source source = SourceFor(painter, rect.size * painter.PixelsPerUnit());
    painter.Quad(rect, source.uvMin, source.uvMax, DrawColor(), source.texture);
}

void Image::PaintSliced(Painter& painter) {
    const Engine::Rect rect = Rect().Rect();
    const glm::vec2 spriteSize = _sprite->Size();
    const glm::vec4 border = _sprite->Border();
    // Corners never overlap: a rectangle smaller than its corners shrinks them in proportion.
    glm::vec4 edges = border * _borderScale;
    const glm::vec2 span(edges.x + edges.z, edges.y + edges.w);
    // Borders are held as left, bottom, right, top. Left and right edges of 30 in a width of 40
    // give 40 / 60, so each shrinks to 20; the tighter axis sets the factor for both, keeping
    // corners in proportion.
    const glm::vec2 fit = glm::min(glm::vec2(1), rect.size / glm::max(span, glm::vec2(1e-6f)));
    const float shrink = std::min(fit.x, fit.y);
    edges *= shrink;
    // The sprite is requested at the scale its corners are drawn at, not at the size of the whole
    // rectangle, which only stretches the middle parts.
    const Source source = SourceFor(painter, spriteSize * _borderScale * shrink * painter.PixelsPerUnit());

    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    const float xs[4] = {low.x, low.x + edges.x, high.x - edges.z, high.x};
    const float ys[4] = {low.y, low.y + edges.y, high.y - edges.w, high.y};
    // Taken from the unscaled border, as these are fractions of the sprite and do not depend on
    // how large its edges are drawn.
    const float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
    const float vs[4] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
    const glm::vec2 uvSpan = source.uvMax - source.uvMin;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Engine::Rect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // The middle parts vanish when the corners use up the whole width or height.
            if (cell.size.x <= 0 || cell.size.y <= 0)
                continue;
            const glm::vec2 uvMin(source.uvMin.x + uvSpan.x * us[column], source.uvMax.y - uvSpan.y * vs[row + 1]);
            const glm::vec2 uvMax(source.uvMin.x + uvSpan.x * us[column + 1], source.uvMax.y - uvSpan.y * vs[row]);
            painter.Quad(cell, uvMin, uvMax, DrawColor(), source.texture);
        }
}

void Image::PaintFilled(Painter& painter) {
    if (_fillAmount <= 0)
        return;
    const Engine::Rect rect = DrawRect();
    const Source source = SourceFor(painter, rect.size * painter.PixelsPerUnit());
    if (_fillMethod == FillMethod::Radial)
        return PaintRadial(painter, rect, source);
    Engine::Rect part = rect;
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool reversed = _fillOrigin == FillOrigin::Right || _fillOrigin == FillOrigin::Top;
    // With 0.25 of a 200-wide rectangle filled from the right, the part is 50 wide and starts 150
    // in, showing the picture's last quarter unstretched.
    part.size[axis] = rect.size[axis] * _fillAmount;
    if (reversed)
        part.min[axis] = rect.Max()[axis] - part.size[axis];
    const glm::vec2 uvA = UvAt(rect, source.uvMin, source.uvMax, part.min);
    const glm::vec2 uvB = UvAt(rect, source.uvMin, source.uvMax, part.Max());
    // uvA belongs to the bottom-left corner and so has the larger v; the y values are swapped to
    // give the quad its top first.
    painter.Quad(part, {uvA.x, uvB.y}, {uvB.x, uvA.y}, DrawColor(), source.texture);
}

void Image::PaintRadial(Painter& painter, const Engine::Rect& rect, const Source& source) {
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half = rect.size / 2.0f;
    const float start = StartAngle(_fillOrigin);
    const float end = glm::two_pi<float>() * _fillAmount;
    // The fan runs along the rectangle's edge, so it passes through every corner inside the sweep.
    std::vector<float> sweeps{0, end};
    // Without these corners a triangle would cut straight across them. Half of a square filled
    // from the top has sweeps 0, pi/4, 3pi/4 and pi, so three triangles.
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
        if (const float sweep = SweepAngle(corner * half, start); sweep > 0 && sweep < end)
            sweeps.push_back(sweep);
    std::sort(sweeps.begin(), sweeps.end());
    const auto edgePoint = [&](float sweep) {
        const float angle = start - sweep;
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        // Distances along the direction to the side edge and to the top or bottom edge; the nearer
        // one is where the ray leaves the rectangle.
        const glm::vec2 reach = half / glm::max(glm::abs(direction), glm::vec2(1e-6f));
        return centre + direction * std::min(reach.x, reach.y);
    };
    const glm::vec2 centreUv = UvAt(rect, source.uvMin, source.uvMax, centre);
    for (std::size_t i = 0; i + 1 < sweeps.size(); ++i) {
        const glm::vec2 a = edgePoint(sweeps[i]);
        const glm::vec2 b = edgePoint(sweeps[i + 1]);
        painter.Triangle(centre, a, b, centreUv, UvAt(rect, source.uvMin, source.uvMax, a),
                         UvAt(rect, source.uvMin, source.uvMax, b), DrawColor(), source.texture);
    }
}

} // namespace Engine
