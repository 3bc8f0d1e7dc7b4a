#pragma once
// SpriteRenderer: a textured rectangle in its object's x/y plane, in world units, drawn through the camera's
// world draw list (after opaque meshes, hidden behind them).
#include "engine/render/Texture.h"
#include "engine/render/WorldDrawable.h"

namespace Engine {

class SpriteRenderer : public WorldDrawable {
public:
    TextureId Texture() const { return _texture; }
    void SetTexture(TextureId texture) { _texture = texture; }
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    // Point of the rectangle on the object's origin, 0..1 from the bottom-left.
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    // Part of the texture shown (u0, v0, u1, v1).
    glm::vec4 UvRect() const { return _uv; }
    void SetUvRect(glm::vec4 uv) { _uv = uv; }

    void FillDrawList(DrawList& list, const Camera& camera) override;

private:
    TextureId _texture = 0;
    glm::vec2 _size{1};
    glm::vec2 _pivot{0.5f};
    glm::vec4 _color{1};
    glm::vec4 _uv{0, 0, 1, 1};
};

} // namespace Engine
