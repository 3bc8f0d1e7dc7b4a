/*
 * Appends a world-space canvas's draw list to a list that may already hold other geometry.
 */
#include "engine/canvas/WorldCanvasDrawer.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void WorldCanvasDrawer::FillDrawList(DrawList& list, const Camera& camera) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->Mode() != CanvasMode::WorldSpace)
        return;
    const DrawList& own = canvas->Draw();
    // Both bases must be read before anything is appended. With 100 vertices already present, the
    // canvas's index 3 becomes 103.
    const auto vertexBase = static_cast<std::uint32_t>(list.vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), own.vertices.begin(), own.vertices.end());
    for (const std::uint32_t index : own.indices)
        list.indices.push_back(vertexBase + index);
    // Each command is a copy, so the shift leaves the canvas's own list unchanged.
    for (DrawCommand command : own.commands) {
        command.firstIndex += indexBase;
        list.commands.push_back(command);
    }
}

} // namespace Engine
