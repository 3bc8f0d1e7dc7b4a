/*
 * Casts rays at box and triangle colliders and checks which are hit and what the hit reports. An
 * unchanged box is one unit wide and centred on its object, so its top lies 0.5 above the position
 * given. The shared ray starts at y = 10 and points down, which makes a distance 10 minus the
 * height of the surface struck. No scene step runs between a change and a cast, so a moved,
 * disabled or destroyed collider must count at once.
 */
#include "engine/scene/ColliderBox.h"
#include "engine/scene/ColliderMesh.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    BoxCollider& Box(const char* name, glm::vec3 position, int layer = 0) {
        GameObject& object = scene.CreateObject(name);
        object.SetLayer(layer);
        object.Transform().SetPosition(position);
        return object.AddComponent<BoxCollider>();
    }

    Scene scene{"physics"};
    const Ray down{{0, 10, 0}, {0, -1, 0}};
};

TEST_F(PhysicsTest, RaycastFindsTheNearestBoxWithPointAndNormal) {
    Box("low", {0, 0, 0});
    BoxCollider& high = Box("high", {0, 3, 0});
    const std::optional<RaycastHit> hit = Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &high);
    EXPECT_FLOAT_EQ(hit->distance, 6.5f);
    EXPECT_EQ(hit->point, glm::vec3(0, 3.5f, 0));
    EXPECT_EQ(hit->normal, glm::vec3(0, 1, 0));
    EXPECT_FALSE(Physics::Raycast(down, 6.0f)) << "beyond the maximum distance";
    EXPECT_FALSE(Physics::Raycast({{2, 10, 0}, {0, -1, 0}})) << "beside both boxes";
}

TEST_F(PhysicsTest, OnlyActiveEnabledCollidersOnTheMasksLayersAreHit) {
    const int blocks = Layers::NameToLayer("PhysicsBlocks");
    Box("floor", {0, 0, 0});
    BoxCollider& block = Box("block", {0, 2, 0}, blocks);
    Box("hidden", {0, 4, 0}).GameObject().SetActive(false);
    Box("off", {0, 6, 0}).SetEnabled(false);

    // The hidden box at 4 and the disabled one at 6 are nearer to the ray's start, so either would
    // be reported here if such colliders counted.
    EXPECT_EQ(Physics::Raycast(down)->collider.Get(), &block);
    EXPECT_EQ(Physics::Raycast(down, Physics::Infinity, ~(1u << blocks))->collider->GameObject().Name(), "floor");
    std::array<RaycastHit, 4> hits;
    EXPECT_EQ(Physics::RaycastNonAlloc(down, hits), 2);
    block.GameObject().Destroy();
    EXPECT_EQ(Physics::RaycastNonAlloc(down, hits), 1) << "a destroyed object is gone at once";
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesReportWorldDistances) {
    BoxCollider& box = Box("plank", {0, 0, 0});
    box.SetSize({1, 1, 1});
    box.SetCenter({0, 0.5f, 0});
    box.GameObject().Transform().SetLocalScale({4, 2, 1});
    box.GameObject().Transform().SetEulerAngles({0, 90, 0}); // a quarter turn: its 4-unit length now runs along z
    // Scaled, the box is 4 x 2 x 1 with its base at y = 0; turned, it reaches z = 2, so the ray
    // from z = 10 travels 8. In the box's own units that is 2, so the distance has to be brought
    // back to world units.
    const std::optional<RaycastHit> end = Physics::Raycast({{0, 1, 10}, {0, 0, -1}});
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(end->normal.z, 1.0f, 1e-4f);
    // At z = 1.5 the ray meets the long side at x = 0.5; an unturned box would end at z = 0.5 and
    // be missed.
    const std::optional<RaycastHit> side = Physics::Raycast({{10, 1, 1.5f}, {-1, 0, 0}});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{10, 2.5f, 0}, {-1, 0, 0}})) << "above its 2-unit height";
}

TEST_F(PhysicsTest, MeshCollidersHitTheirTrianglesFromEitherSide) {
    GameObject& object = scene.CreateObject("ramp");
    MeshCollider& mesh = object.AddComponent<MeshCollider>();
    // A quarter disc's wedge would do; one triangle over the origin is enough to tell.
    mesh.SetTriangles({{-1, 1, -1}, {1, 1, -1}, {0, 1, 1}, {5, 5, 5}}, {0, 1, 2, 0, 1, 9});
    EXPECT_EQ(mesh.Indices().size(), 3u) << "a triangle pointing past the positions is dropped";
    const std::optional<RaycastHit> above = Physics::Raycast(down);
    ASSERT_TRUE(above);
    EXPECT_FLOAT_EQ(above->distance, 9.0f);
    EXPECT_EQ(above->normal, glm::vec3(0, 1, 0));
    const std::optional<RaycastHit> below = Physics::Raycast({{0, -3, 0}, {0, 1, 0}});
    ASSERT_TRUE(below);
    EXPECT_EQ(below->normal, glm::vec3(0, -1, 0));
    // At z = 0.9 the triangle reaches just 0.05 to either side, so this ray passes through its
    // bounding box but not its surface.
    EXPECT_FALSE(Physics::Raycast({{0.9f, 10, 0.9f}, {0, -1, 0}})) << "outside the triangle";
}

TEST_F(PhysicsTest, NonAllocKeepsTheNearestThatFit) {
    for (int i = 0; i < 5; ++i)
        Box("step", {0, static_cast<float>(i) * 1.5f, 0});
    std::array<RaycastHit, 3> buffer;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, buffer), 3);
    // The tops lie at 0.5, 2, 3.5, 5 and 6.5. The nearest were created last, so filling the buffer
    // in creation order would keep the wrong three.
    EXPECT_FLOAT_EQ(buffer[0].distance, 10 - 6.5f);
    EXPECT_FLOAT_EQ(buffer[1].distance, 10 - 5.0f);
    EXPECT_FLOAT_EQ(buffer[2].distance, 10 - 3.5f);
    EXPECT_EQ(Physics::RaycastNonAlloc(down, std::span<RaycastHit>()), 0);
    std::array<RaycastHit, 8> all;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, all), 5);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.begin() + 5, [](auto& a, auto& b) { return a.distance < b.distance; }));
}

} // namespace
} // namespace Engine
