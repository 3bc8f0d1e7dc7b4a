#pragma once
// ToolStage: the camera, sun and ground the development scenes share: the home's three-quarter view from the front,
// over the paper, with soft shadows. Misuse: adding two cameras to one scene (both would draw).
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Game::Dev::ToolStage {

// The camera looks down at 52 degrees onto a point from the distance; also registers the stage's material.
void AddCameraAndSun(Engine::Scene& scene, glm::vec3 lookAt, float distance);
// A plot-coloured slab under the scene, its top at height 0.
void AddGround(Engine::Scene& scene, glm::vec2 size, glm::vec3 centre);

// A room of the houses as bought in one pattern: its floor, walls and furniture under the parent, cell (0, 0) at the
// parent's origin. Furniture only when asked; false when the room has no such look.
bool AddRoomLooks(Engine::Transform& parent, std::string_view prefabName, int pattern, bool furniture = true);

Engine::SharedMesh Share(Engine::MeshData mesh);
Engine::MeshRenderer& AddMesh(Engine::GameObject& object, Engine::SharedMesh mesh, glm::vec4 color);

} // namespace Game::Dev::ToolStage
