/*
 * Gathers the draw lists of the world-space canvases into one, rebasing their indices and joining
 * neighbouring commands where possible. Draw empties and refills a single static list on each
 * call, then hands it to the renderer unless it has no indices. Collect only appends, so clearing
 * is left to its caller.
 */
#include "board/templates/BoardText.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game::BoardText {

void Collect(Engine::DrawList& into, const Engine::Camera& camera) {
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Canvas* canvas : Engine::Canvas::Sorted())
        if (canvas->Mode() == Engine::CanvasMode::WorldSpace)
            canvases.push_back(canvas);
    const glm::vec3 eye = camera.GameObject().Transform().Position();
    // Farthest from the camera first, so nearer text comes later in the list.
    std::sort(canvases.begin(), canvases.end(), [&](const Engine::Canvas* a, const Engine::Canvas* b) {
        return glm::distance(a->Transform().Position(), eye) > glm::distance(b->Transform().Position(), eye);
    });
    for (const Engine::Canvas* canvas : canvases) {
        const Engine::DrawList& list = canvas->Draw();
        // Both offsets are taken before appending: with 8 vertices and 12 indices already in, a
        // canvas's index 0 becomes 8 and its command starting at 0 starts at 12.
        const auto base = static_cast<std::uint32_t>(into.vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(into.indices.size());
        into.vertices.insert(into.vertices.end(), list.vertices.begin(), list.vertices.end());
        for (std::uint32_t index : list.indices)
            into.indices.push_back(base + index);
        for (Engine::DrawCommand command : list.commands) {
            command.firstIndex += firstIndex;
            Engine::DrawCommand* last = into.commands.empty() ? nullptr : &into.commands.back();
            // Joining needs touching index ranges too: 0 to 12 followed by 12 to 18 becomes one
            // command of 18 indices.
            if (last && !command.clip && !last->clip && last->texture == command.texture &&
                last->firstIndex + last->indexCount == command.firstIndex)
                last->indexCount += command.indexCount;
            else
                into.commands.push_back(command);
        }
    }
}

void Draw(Engine::Renderer& renderer, const Engine::Camera& camera) {
    static Engine::DrawList list;
    list.Clear();
    Collect(list, camera);
    if (!list.indices.empty())
        renderer.Draw(list, camera.ViewProjection(), true);
}

} // namespace Game::BoardText
