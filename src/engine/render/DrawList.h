#pragma once
// DrawList: textured, coloured triangles in one space (canvas units or world units), drawn in order.
// The canvas, world-space text and sprites, and the developer panels all fill one; the renderer draws it with
// one projection, splitting only where the texture or the clip rectangle changes.
#include "engine/render/Texture.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine {

struct DrawVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

struct DrawCommand {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    TextureId texture = 0;
    // Clip rectangle in the list's own space (x, y, width, height); none draws unclipped.
    std::optional<glm::vec4> clip;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

} // namespace Engine
