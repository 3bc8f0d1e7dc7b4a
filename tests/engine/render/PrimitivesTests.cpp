/*
 * Checks generated meshes by their geometry alone: bounds, winding, normals and covered area.
 * Triangles are read as index triples, and the cross product of two edges gives both facing and
 * size, its length being twice the area. No GL context is needed, as the meshes are plain data.
 */
#include "engine/render/Primitives.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// One table row: a shape and the box it must fill exactly. The mesh is built by a call and not
// stored, so that it is made under the trace that names the shape.
struct Shape {
    const char* name;
    std::function<MeshData()> make;
    glm::vec3 min;
    glm::vec3 max;
};

// Every generated shape is closed around its centre, so each triangle must face away from it and each normal
// must be unit length; a wrong winding would be culled and show as a hole.
TEST(Primitives, ShapesHaveTheirSizeAndFaceOutwards) {
    // The round shapes must reach their full radius on both axes, so their rings need points
    // there. A ring of 64 turned by half a step would reach only 0.5 * cos(pi / 64) = 0.4994 and
    // miss the tolerance.
    const Shape shapes[] = {
        {"beveled box",
         [] { return Primitives::BeveledBox({2, 1, 0.5f}, 0.1f); },
         {-1, -0.5f, -0.25f},
         {1, 0.5f, 0.25f}},
        {"sharp box", [] { return Primitives::BeveledBox({1, 1, 1}, 0); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"slab", [] { return Primitives::RoundedSlab({2, 1}, 0.2f, 0.3f, 0.05f); }, {-1, 0, -0.5f}, {1, 0.2f, 0.5f}},
        {"cylinder", [] { return Primitives::Cylinder(0.5f, 2, 0.1f, 64); }, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}},
        {"cone", [] { return Primitives::Cone(1, 0, 2, 64); }, {-1, 0, -1}, {1, 2, 1}},
        {"sphere", [] { return Primitives::Sphere(1, 16, 32); }, {-1, -1, -1}, {1, 1, 1}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const MeshData mesh = shape.make();
        // An empty mesh has no inward triangle either and would pass the winding check.
        ASSERT_FALSE(mesh.indices.empty());
        const Bounds bounds = mesh.ComputeBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min[axis], shape.min[axis], 1e-4f);
            EXPECT_NEAR(bounds.max[axis], shape.max[axis], 1e-4f);
        }
        // The slab, cylinder and cone stand on y = 0, so the origin lies on their surface and
        // cannot serve as the inside point.
        const glm::vec3 centre = bounds.Center();
        int inward = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                            c = mesh.positions[mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b - a, c - a);
            // Triangles without area have no facing and are passed over. The sign test holds
            // because each of these shapes is convex.
            if (glm::length(face) > 1e-7f && glm::dot(face, (a + b + c) / 3.0f - centre) < 0)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
        for (const glm::vec3& normal : mesh.normals)
            EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
    }
}

// Twice the signed area of the top cap triangles, which must cover a concave outline exactly once.
TEST(Primitives, ExtrudedConcaveOutlineIsCoveredOnce) {
    // An L with its inner corner at (1, 1). Its area is 2 * 1 + 1 * 1 = 3; filling the notch up to
    // the convex hull would give 3.5.
    const std::vector<glm::vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const MeshData mesh = Primitives::Extrude(ell, 0.5f, 0);
    float topArea = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        // Only the top cap has all three corners at height 0.5. Areas are added unsigned, so a
        // triangle laid over another raises the sum.
        if (a.y > 0.49f && b.y > 0.49f && c.y > 0.49f && mesh.normals[mesh.indices[i]].y > 0.99f)
            topArea += glm::length(glm::cross(b - a, c - a)) * 0.5f;
    }
    EXPECT_NEAR(topArea, 3.0f, 1e-4f);
}

TEST(Primitives, AppendMovesPartsAndKeepsMirroredOnesOutward) {
    MeshData furniture = Primitives::BeveledBox({1, 0.2f, 1}, 0.02f);
    const std::size_t seat = furniture.indices.size();
    furniture.Append(Primitives::Cylinder(0.05f, 0.5f), glm::translate(glm::mat4(1), glm::vec3(0.4f, -0.6f, 0.4f)));
    // A negative scale on one axis turns the winding round, so Append has to swap it back for the
    // triangles to agree with their normals.
    furniture.Append(Primitives::Cylinder(0.05f, 0.5f), glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    EXPECT_GT(furniture.indices.size(), seat);
    EXPECT_NEAR(furniture.ComputeBounds().min.y, -0.6f, 1e-4f);
    // The mirrored leg still faces out: its triangles agree with its normals.
    for (std::size_t i = 0; i < furniture.indices.size(); i += 3) {
        const glm::vec3 a = furniture.positions[furniture.indices[i]],
                        b = furniture.positions[furniture.indices[i + 1]],
                        c = furniture.positions[furniture.indices[i + 2]];
        const glm::vec3 n = furniture.normals[furniture.indices[i]] + furniture.normals[furniture.indices[i + 1]] +
                            furniture.normals[furniture.indices[i + 2]];
        ASSERT_GE(glm::dot(glm::cross(b - a, c - a), n), 0) << "triangle " << i / 3;
    }
}

} // namespace
} // namespace Engine
