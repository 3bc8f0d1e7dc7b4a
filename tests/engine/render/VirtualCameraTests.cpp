/*
 * Checks which virtual camera takes control and what the output camera then shows. The fixture
 * puts a camera and its brain on one object; a test adds virtual cameras, and ManualUpdate makes
 * the brain pick the live one and cut or blend the output camera to its pose and lens. Time passes
 * just by the steps given to ManualUpdate and Step, so the expected positions can be worked out by
 * hand. The fixed 540 x 960 screen sets the aspect and the pixel ranges that the framing test
 * expects.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetScreenSize({540, 960});
        GameObject& output = scene.CreateObject("output");
        camera = &output.AddComponent<Camera>();
        brain = &output.AddComponent<CameraBrain>();
        // A linear blend of one second makes the expected values plain fractions: half a second is
        // half the way.
        brain->SetDefaultBlend({1.0f, CameraBlend::Linear});
    }

    VirtualCamera& Add(const char* name, glm::vec3 position, int priority, float fieldOfView) {
        VirtualCamera& virtualCamera = scene.CreateObject(name).AddComponent<VirtualCamera>();
        virtualCamera.GameObject().Transform().SetPosition(position);
        virtualCamera.SetPriority(priority);
        virtualCamera.SetFieldOfView(fieldOfView);
        return virtualCamera;
    }

    Scene scene{"rig"};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheLiveCameraIsTheEnabledOneOfHighestPriority) {
    VirtualCamera& game = Add("game", {0, 10, 0}, 10, 60);
    VirtualCamera& home = Add("home", {5, 10, 0}, 10, 50);
    EXPECT_EQ(VirtualCamera::Live(), &home) << "on a tie the last enabled wins";
    game.SetPriority(20);
    EXPECT_EQ(VirtualCamera::Live(), &game);
    game.SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), &home);
    home.GameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(VirtualCameraTest, TheBrainCutsToTheFirstAndBlendsToTheNext) {
    VirtualCamera& game = Add("game", {0, 10, 0}, 10, 60);
    brain->ManualUpdate(0.016f);
    EXPECT_EQ(camera->GameObject().Transform().Position(), glm::vec3(0, 10, 0));
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera& home = Add("home", {10, 10, 0}, 20, 40);
    // The update that notices the new camera starts the blend at zero, without counting its own
    // 0.016. Otherwise the next 0.5 would give x = 5.16 instead of 5.
    brain->ManualUpdate(0.016f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &home);
    brain->ManualUpdate(0.5f);
    EXPECT_NEAR(camera->GameObject().Transform().Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(camera->FieldOfView(), 50.0f, 1e-4f);
    brain->ManualUpdate(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(camera->GameObject().Transform().Position().x, 10.0f, 1e-4f);

    // Back in mid-blend: it starts from what is shown, without a jump.
    home.SetEnabled(false);
    // The first step just starts the blend back and the second brings it to a quarter, so x has
    // gone from 10 to about 7.5 when home returns.
    brain->ManualUpdate(0.25f);
    brain->ManualUpdate(0.25f);
    const float halfway = camera->GameObject().Transform().Position().x;
    home.SetEnabled(true);
    // A zero step shows the start of the new blend, which must be the pose on screen and not that
    // of game at x = 0.
    brain->ManualUpdate(0);
    EXPECT_NEAR(camera->GameObject().Transform().Position().x, halfway, 1e-4f);
    (void)game;
}

TEST_F(VirtualCameraTest, FollowKeepsTheOffsetInTheTargetsFrame) {
    VirtualCamera& follower = Add("home", {0, 0, 0}, 10, 60);
    GameObject& target = scene.CreateObject("target");
    target.Transform().SetPosition({2, 0, 3});
    target.Transform().SetEulerAngles({0, 90, 0});
    follower.SetFollow(&target);
    follower.SetFollowOffset({0, 8, -6});
    follower.SetFollowDamping(1);
    // Snap goes straight to the goal despite the damping: the offset (0, 8, -6) turned by 90
    // degrees is (-6, 8, 0), which from the target at (2, 0, 3) gives (-4, 8, 3).
    follower.Snap(camera->Aspect());
    // A quarter turn clockwise from above takes "behind" (-z) to -x.
    const glm::vec3 at = follower.GameObject().Transform().Position();
    EXPECT_NEAR(at.x, 2 - 6, 1e-4f);
    EXPECT_NEAR(at.y, 8, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    target.Transform().SetPosition({12, 0, 3});
    follower.Step(0.1f, camera->Aspect());
    const float moved = follower.GameObject().Transform().Position().x - at.x;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 10) << "damping closes only part of the gap in one step";
}

TEST_F(VirtualCameraTest, AGroupIsFramedWhole) {
    GameObject& groupObject = scene.CreateObject("framing");
    TargetGroup& group = groupObject.AddComponent<TargetGroup>();
    // The corners span 11 by 19.56, a ratio of 0.562 that matches the 540 x 960 screen, so the
    // framing has little to spare on either axis.
    for (glm::vec3 at : {glm::vec3(5.5f, 0, 9.78f), glm::vec3(-5.5f, 0, 9.78f), glm::vec3(5.5f, 0, -9.78f),
                         glm::vec3(-5.5f, 0, -9.78f)})
        group.AddMember(scene.CreateObject("corner").AddComponent<TargetGroup>().GameObject(), 1, 0.5f),
            group.Targets().back().target->Transform().SetPosition(at);
    // With weight 0 this member must not pull the centre; counted equally, its x of 100 would move
    // the mean of five to 20.
    group.AddMember(scene.CreateObject("ignored").AddComponent<TargetGroup>().GameObject(), 0);
    group.Targets().back().target->Transform().SetPosition({100, 0, 0});
    EXPECT_NEAR(group.Center().x, 0, 1e-4f);

    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        VirtualCamera& overhead = Add("overhead", {0, 0, 0}, 30, 60);
        overhead.GameObject().Transform().SetEulerAngles({90, 0, 0});
        Lens lens = overhead.Lens();
        lens.orthographic = orthographic;
        overhead.SetLens(lens);
        overhead.SetFollow(&groupObject);
        // A blend of zero seconds is a cut, so the single update below puts the output camera at
        // its final pose.
        brain->SetDefaultBlend({0, CameraBlend::Linear});
        brain->ManualUpdate(0.016f);
        ASSERT_EQ(camera->Orthographic(), orthographic);
        for (const TargetGroupMember& member : group.Targets()) {
            if (member.weight == 0)
                continue;
            const glm::vec3 screen = camera->WorldToScreenPoint(member.target->Transform().Position());
            EXPECT_GT(screen.x, 0);
            EXPECT_LT(screen.x, 540);
            EXPECT_GT(screen.y, 0);
            EXPECT_LT(screen.y, 960);
        }
        overhead.GameObject().Destroy();
    }
}

} // namespace
} // namespace Engine
