/*
 * Checks that a camera's conversions between screen, world and rays agree with one another in both
 * projections, and that cameras are listed and chosen by depth, tag and enabled state. The
 * parameterised tests share one moved and tilted camera, so a mixed-up axis cannot hide behind
 * zeros. The screen size is static, so tests that use pixels set it first.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The parameter says whether the camera is orthographic.
class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Camera::SetScreenSize({540, 960});
        camera.SetOrthographic(GetParam());
        camera.GameObject().Transform().SetPosition({1, 10, -2});
        camera.GameObject().Transform().SetEulerAngles({70, 20, 0});
    }
    // The scene must be declared first, as the camera reference is initialised from it.
    Scene scene{"cameras"};
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
};

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // A corner, the centre and a point near the right edge, each with its own z. This shows only
    // that the two conversions undo each other; ScreenYPointsUpAndRightIsRight pins the
    // directions.
    for (glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(270, 480, 12), glm::vec3(539, 100, 3)}) {
        const glm::vec3 world = camera.ScreenToWorldPoint(screen);
        const glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
}

TEST_P(CameraTest, RayThroughTheCentreRunsAlongTheView) {
    const Ray ray = camera.ScreenPointToRay({270, 480});
    const glm::vec3 forward = camera.GameObject().Transform().Forward();
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1, 1e-4f);
    // A point the camera sees at a pixel lies on that pixel's ray.
    const glm::vec3 target{3, 0, 4};
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    const Ray through = camera.ScreenPointToRay(glm::vec2(screen));
    // Measured from the ray's own origin, since orthographic rays start at a different place for
    // each pixel. The cross product is zero only if both run along one line.
    const glm::vec3 toTarget = target - through.origin;
    EXPECT_NEAR(glm::length(glm::cross(toTarget, through.direction)), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "orthographic" : "perspective"); });

TEST(Camera, ScreenYPointsUpAndRightIsRight) {
    Camera::SetScreenSize({540, 960});
    Scene scene{"axes"};
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.GameObject().Transform().SetPosition({0, 0, -10});
    const glm::vec3 upRight = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 270);
    EXPECT_GT(upRight.y, 480);
    EXPECT_NEAR(upRight.y - 480, 96, 1e-2f) << "size 5 shows 10 units over 960 pixels";
}

TEST(Camera, CamerasComeInDepthOrder) {
    Scene scene{"order"};
    Camera& ui = scene.CreateObject("ui").AddComponent<Camera>();
    // The camera created first gets the greater depth, so creation order cannot pass for depth
    // order.
    ui.SetDepth(10);
    Camera& world = scene.CreateObject("world").AddComponent<Camera>();
    world.SetDepth(-1);
    world.GameObject().SetTag("MainCamera");
    const std::vector<Camera*> order = Camera::AllByDepth();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &world);
    EXPECT_EQ(Camera::Main(), &world);
    // With the tagged camera disabled, Main falls back to the untagged one.
    world.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &ui);
}

} // namespace
} // namespace Engine
