#pragma once
// Frustum: the six planes of a view-projection (OpenGL clip space, depth -1 to 1), for telling whether a world box
// can show in the view at all. The test is conservative: a box it keeps may still miss the view near a corner,
// but a box it drops never reaches a pixel.
// Misuse: a matrix that maps into another depth range (0 to 1) drops boxes just in front of the far plane.
#include "engine/render/MeshData.h"

#include <array>
#include <glm/glm.hpp>

namespace Engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // A frustum that holds every box: no culling.
    static Frustum Everything() { return Frustum(); }

    bool Intersects(const Bounds& box) const;

private:
    Frustum() { _planes.fill(glm::vec4(0, 0, 0, 1)); }

    // ax + by + cz + d >= 0 inside.
    std::array<glm::vec4, 6> _planes;
};

} // namespace Engine
