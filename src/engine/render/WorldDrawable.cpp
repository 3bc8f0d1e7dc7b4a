/*
 * Keeps the shared list of enabled drawables, which OnEnable and OnDisable maintain, and appends
 * quads to draw lists.
 */
#include "engine/render/WorldDrawable.h"

namespace Engine {

namespace {
EnabledList<WorldDrawable>& List() {
    static EnabledList<WorldDrawable> list;
    return list;
}
} // namespace

const std::vector<WorldDrawable*>& WorldDrawable::Enabled() { return List().Members(); }
void WorldDrawable::OnEnable() { List().Add(*this, _slot); }
void WorldDrawable::OnDisable() { List().Remove(_slot); }

void AppendQuad(DrawList& list, const glm::vec3 corners[4], const glm::vec2 uvs[4], glm::u8vec4 color,
                TextureId texture) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (int i = 0; i < 4; ++i)
        list.vertices.push_back({corners[i], uvs[i], color});
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    // Corners must run around the quad, as both triangles share the diagonal 0-2. With 8 vertices
    // already present the indices are 8, 9, 10, 8, 10, 11.
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // A command grows only if it has no clip and ends exactly where the new indices begin;
    // otherwise it would clip the quad or cover the wrong indices.
    if (!list.commands.empty() && list.commands.back().texture == texture && !list.commands.back().clip &&
        list.commands.back().firstIndex + list.commands.back().indexCount == first)
        list.commands.back().indexCount += 6;
    else
        list.commands.push_back({first, 6, texture, std::nullopt});
}

} // namespace Engine
