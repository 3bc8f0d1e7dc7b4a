#pragma once
// Generated shapes for rooms, furniture and scenery, all centred on the origin in x and z unless stated.
// Sizes are in world units; bevels are rounded and clamped to what the shape allows. Furniture is built by
// appending several of these into one MeshData (MeshData::Append) or by one renderer per part.
#include "engine/render/MeshData.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine::Primitives {

// A box of the given size centred on the origin, its edges rounded with the bevel radius.
MeshData BeveledBox(glm::vec3 size, float bevel, int bevelSegments = 3);

// A closed outline in x/z (counter-clockwise seen from above, no repeated end point) raised from y = 0 to height,
// with its top edge rounded by bevel. Corners sharper than about 30 degrees stay sharp.
MeshData Extrude(const std::vector<glm::vec2>& outline, float height, float bevel, int bevelSegments = 3);

// A quarter disc in the first quadrant, its corner at the origin.
std::vector<glm::vec2> QuarterDiscOutline(float radius, int segments = 12);

// A slab of a rounded rectangle standing on y = 0.
MeshData RoundedSlab(glm::vec2 size, float height, float cornerRadius, float bevel);
// Upright cylinder standing on y = 0.
MeshData Cylinder(float radius, float height, float bevel = 0, int segments = 32);
// Upright cone (or frustum when topRadius > 0) standing on y = 0.
MeshData Cone(float bottomRadius, float topRadius, float height, int segments = 32);
MeshData Sphere(float radius, int rings = 16, int segments = 32);
// A flat disc in x/z facing up: a dot seen from above costs its top alone.
MeshData Disc(float radius, int segments = 32);
// A flat rectangle in x/z facing up; uvs span 0..1, or repeat every uvTile units when it is given.
MeshData Plane(glm::vec2 size, float uvTile = 0);

} // namespace Engine::Primitives
