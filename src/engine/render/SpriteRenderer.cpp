/*
 * Turns a sprite's size, pivot and texture rectangle into one world-space quad appended to the
 * given list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void SpriteRenderer::FillDrawList(DrawList& list, const Camera&) {
    const Engine::Transform& transform = GameObject().Transform();
    // Pivot (0.5, 0) with size (2, 4) gives lo (-1, 0) and hi (1, 4).
    const glm::vec2 lo = -_pivot * _size, hi = (1.0f - _pivot) * _size;
    const glm::vec3 corners[4] = {transform.TransformPoint({lo.x, lo.y, 0}), transform.TransformPoint({hi.x, lo.y, 0}),
                                  transform.TransformPoint({hi.x, hi.y, 0}), transform.TransformPoint({lo.x, hi.y, 0})};
    // Texture rows run top-down, so the top of the sprite takes v0.
    const glm::vec2 uvs[4] = {{_uv.x, _uv.w}, {_uv.z, _uv.w}, {_uv.z, _uv.y}, {_uv.x, _uv.y}};
    // Adding 0.5 before the truncating cast rounds: 0.5 becomes 128.
    AppendQuad(list, corners, uvs, glm::u8vec4(glm::clamp(_color, 0.0f, 1.0f) * 255.0f + 0.5f), _texture);
}

} // namespace Engine
