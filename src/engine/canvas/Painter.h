#pragma once
// Painter: what a graphic draws with while its canvas fills the draw list. It carries the object's matrix into
// the list's space, the alpha of the canvas groups above it, the clip of the masks above it, and the scale from
// canvas units to screen pixels, so images and text are rasterised at the size they are shown at.
// Quads in one texture and clip join one draw command.
// Misuse: keeping a Painter past the build that made it (it points into that build's draw list).
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Rect.h"
#include "engine/render/DrawList.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>

namespace Engine {

struct Corners {
    std::array<glm::vec2, 4> points; // bottom-left, top-left, top-right, bottom-right
};

class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, float pixelsPerUnit)
        : _list(&list), _atlas(&atlas), _pixelsPerUnit(pixelsPerUnit) {}

    Engine::Atlas& Atlas() const { return *_atlas; }
    // Screen pixels per canvas unit, times the object's own scale.
    float PixelsPerUnit() const { return _pixelsPerUnit * _objectScale; }
    float Alpha() const { return _alpha; }

    void SetMatrix(const glm::mat4& objectToList, float objectScale) {
        _matrix = objectToList, _objectScale = objectScale;
    }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& Clip() const { return _clip; }

    // The nearest point to this one (object space) that lands on a whole screen pixel; unchanged in world space.
    glm::vec2 PixelSnap(glm::vec2 local) const;
    void SetSnapping(bool snapping) { _snapping = snapping; }

    // A quad in the object's space with its texture coordinates; colour alpha is multiplied by the group alpha.
    void Quad(const Corners& positions, const Corners& uvs, glm::vec4 color, TextureId texture);
    void Quad(const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, TextureId texture);
    // A flat-coloured quad or triangle from the atlas's white square.
    void Fill(const Corners& positions, glm::vec4 color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC, glm::vec4 color,
                  TextureId texture);

private:
    void Reserve(std::uint32_t indexCount, TextureId texture);
    std::uint32_t Vertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color);
    glm::u8vec4 Pack(glm::vec4 color) const;

    DrawList* _list;
    Engine::Atlas* _atlas;
    float _pixelsPerUnit;
    float _objectScale = 1;
    glm::mat4 _matrix{1};
    float _alpha = 1;
    std::optional<Rect> _clip;
    bool _snapping = true;
};

} // namespace Engine
