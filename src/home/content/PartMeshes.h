#pragma once
// PartMeshes: the few shared meshes every piece of the houses is made of, each of unit size, so one instanced
// draw per shape carries all furniture, walls and floors whatever their sizes and colours. Boxes and balls are
// centred on their origin; cylinders and cones stand on it.
// Misuse: scaling a soft box very unevenly; its rounding stretches with it.
#include "engine/render/MeshData.h"
#include "home/content/Furniture.h"

namespace Game::HouseContent {

const Engine::SharedMesh& PartMesh(PartShape shape);
// A plain box for walls, pillars and floor planks, where a bevel would not be seen.
const Engine::SharedMesh& PlainBox();
// Where a part of this shape and size, standing on base, puts its mesh's origin.
glm::vec3 PartOrigin(PartShape shape, glm::vec3 base, glm::vec3 size);

} // namespace Game::HouseContent
