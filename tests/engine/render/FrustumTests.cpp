// Culling by bounds: which world boxes a view may show, and what the batcher leaves out of a frame.
#include "engine/render/Batcher.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// An eye at the origin looking down +z, 90 degrees high and wide, seeing from 1 to 50 units.
glm::mat4 Eye() { return glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 50.0f); }

Bounds Cube(glm::vec3 centre, float half = 0.5f) { return {centre - half, centre + half}; }

TEST(Frustum, KeepsBoxesThatReachTheViewAndDropsTheRest) {
    const Frustum view(Eye());
    const struct {
        const char* what;
        Bounds box;
        bool kept;
    } cases[] = {
        {"ahead", Cube({0, 0, 10}), true},
        {"behind", Cube({0, 0, -10}), false},
        {"beyond the far plane", Cube({0, 0, 60}), false},
        {"nearer than the near plane", Cube({0, 0, 0.2f}, 0.1f), false},
        {"off to the right", Cube({20, 0, 10}), false},
        {"below", Cube({0, -20, 10}), false},
        {"straddling the left edge", Cube({-10.4f, 0, 10}), true},
        {"around the eye", Cube({0, 0, 0}, 5), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.Intersects(c.box), c.kept) << c.what;
    EXPECT_TRUE(Frustum::Everything().Intersects(Cube({0, 0, -1000})));
}

TEST(Frustum, TheBatcherDrawsOnlyWhatIsInViewButKeepsItsShadowsUntilTheLightsViewIsKnown) {
    Materials::Clear();
    Materials::Register({.name = "Wood"});
    Scene scene{"culling"};
    const SharedMesh box = std::make_shared<MeshData>(Primitives::BeveledBox({1, 1, 1}, 0.1f));
    for (const glm::vec3 at : {glm::vec3(0, 0, 10), glm::vec3(0, 0, -10), glm::vec3(30, 0, 10)}) {
        GameObject& object = scene.CreateObject("piece");
        object.Transform().SetPosition(at);
        object.AddComponent<MeshRenderer>().SetMesh(box);
    }
    Batcher batcher;
    batcher.Collect(Layers::Everything, Eye());
    ASSERT_EQ(batcher.Batches().size(), 1u);
    const DrawBatch& batch = *batcher.Batches()[0];
    EXPECT_EQ(batch.instances.size(), 1u);
    EXPECT_EQ(batch.shadowCasters.size(), 3u) << "a caster out of view may still shade what is in it";
    EXPECT_FLOAT_EQ(batcher.CasterBounds()->min.z, -10.5f);

    // A light that sees only the far side of the eye.
    const glm::mat4 light = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 1.0f, 100.0f) *
                            glm::lookAtLH(glm::vec3(0, 50, -10), glm::vec3(0, 0, -10), glm::vec3(0, 0, 1));
    batcher.KeepCastersIn(Frustum(light));
    ASSERT_EQ(batch.shadowCasters.size(), 1u);
    EXPECT_FLOAT_EQ(batch.shadowCasters[0].model[3].z, -10);

    // Nothing in view and nothing cast: the batch is gone.
    scene.Clear();
    batcher.Collect(Layers::Everything, Eye());
    EXPECT_TRUE(batcher.Batches().empty());
    Materials::Clear();
}

} // namespace
} // namespace Engine
