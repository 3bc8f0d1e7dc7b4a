// The home camera under a real finger on the real game: one finger pans the garden with a glide and stops at the
// limits, two fingers (or the wheel) change the field of view and never pan, a pan is never taken for a long press
// on a bought prop or a drag of the one being recoloured, and the view holds still outside the home.
#include "HomeRunFixture.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Input.h"
#include "ui/house/UIColorMode.h"

namespace Testing {
namespace {

using Rig = Game::CameraSystem;
constexpr int Sofa = 104; // in the first room of the first house

class HomeCamera : public HomeRun {
protected:
    // At home past the tutorials, with the sofa bought.
    void StartAtHome() { HomeRun::StartAtHome(3, {{Sofa}}); }

    static Engine::Transform& Target() {
        for (Engine::GameObject* object : Engine::SceneManager::Active().Roots())
            if (object->Name() == "HomeTarget")
                return object->Transform();
        throw std::runtime_error("no home target");
    }
    static glm::vec3 At() { return Target().Position(); }
    static float Fov() { return Rig::Instance()->VcHome().FieldOfView(); }
    static float PixelsToUnits() {
        return Rig::VcHomeSensitivityBase / static_cast<float>(Engine::Input::ScreenSize().x);
    }

    // A point of the garden with no interface over it, well away from the given point.
    static glm::vec2 OpenGround(glm::vec2 awayFrom = glm::vec2(-1000)) {
        Engine::Canvas::BuildAll();
        for (glm::vec2 point : {glm::vec2(270, 480), glm::vec2(270, 700), glm::vec2(120, 520), glm::vec2(420, 520)})
            if (Engine::EventSystem::Hits(point).empty() && glm::distance(point, awayFrom) > 150)
                return point;
        throw std::runtime_error("the interface covers the garden");
    }

    // Presses, moves by `step` each frame for `frames` frames, and lifts a frame later where the finger stopped.
    void Drag(glm::vec2 from, glm::vec2 step, int frames) {
        host->Press(from);
        runtime->RunFrames(1);
        for (int k = 1; k <= frames; ++k) {
            host->Move(from + step * static_cast<float>(k));
            runtime->RunFrames(1);
        }
        host->Release(from + step * static_cast<float>(frames));
        runtime->RunFrames(1);
    }
    void Settle() { runtime->RunFrames(300); }
    // Swipes of 300 pixels in one direction, enough to cross the whole garden, and the glide after.
    void PanFar(glm::vec2 direction) {
        const glm::vec2 ground = OpenGround();
        for (int swipe = 0; swipe < 10; ++swipe)
            Drag(ground - direction * 150.0f, direction * 30.0f, 10);
        Settle();
    }

    static glm::vec2 OnScreen(const Game::UpgradedProp& prop) {
        const glm::vec3 point = Rig::Instance()->Camera().WorldToScreenPoint(prop.GetAllMeshBounds().Center());
        return {point.x, point.y};
    }
};

TEST_F(HomeCamera, OneFingerDragsTheGardenGlidesOnAndStopsAtTheLimits) {
    StartAtHome();
    ASSERT_TRUE(Rig::Instance()->IsInHome());
    const glm::vec2 ground = OpenGround();
    const glm::vec3 start = At();

    // The world follows the finger: 100 pixels to the right brings the view 100 pixels' worth to the left.
    host->Press(ground);
    runtime->RunFrames(1);
    for (int k = 1; k <= 10; ++k) {
        host->Move(ground + glm::vec2(10 * k, 0));
        runtime->RunFrames(1);
    }
    EXPECT_NEAR(At().x, start.x - 100 * PixelsToUnits(), 1e-3f);
    EXPECT_NEAR(At().z, start.z, 1e-4f);
    host->Release(ground + glm::vec2(100, 0));
    runtime->RunFrames(1);
    const float lifted = At().x;
    runtime->RunFrames(1);
    const float step = lifted - At().x;
    EXPECT_NEAR(step, 10 * PixelsToUnits() * Rig::Damping, 1e-4f) << "the glide starts at the finger's speed, damped";
    Settle();
    const float rest = At().x;
    EXPECT_LT(rest, lifted - 5 * step) << "the glide goes on for a while";
    runtime->RunFrames(10);
    EXPECT_EQ(At().x, rest) << "and ends";

    // A new press on the garden stops a glide at once.
    Drag(ground, {10, 0}, 10);
    host->Press(ground);
    runtime->RunFrames(1);
    const float caught = At().x;
    runtime->RunFrames(10);
    host->Release(ground);
    Settle();
    EXPECT_EQ(At().x, caught);

    // One house unlocked: the pan reaches from x = -32 to 4, and z stays in [2, 9].
    PanFar({1, 0});
    EXPECT_FLOAT_EQ(At().x, Rig::VcHomeDefaultMinX);
    PanFar({-1, 0});
    EXPECT_FLOAT_EQ(At().x, Rig::VcHomeMaxX);
    PanFar({0, -1});
    EXPECT_FLOAT_EQ(At().z, Rig::VcHomeMaxZ);
    PanFar({0, 1});
    EXPECT_FLOAT_EQ(At().z, Rig::VcHomeMinZ);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HomeCamera, TwoFingersOrTheWheelChangeTheFieldOfViewWithinItsLimitsAndNeverPan) {
    StartAtHome();
    const glm::vec2 ground = OpenGround();
    const glm::vec3 start = At();
    const float fov = Fov();

    // Spreading by 50 pixels narrows the view by 5 degrees.
    const glm::vec2 a = ground - glm::vec2(60, 0), b = ground + glm::vec2(60, 0);
    host->Touch(0, a);
    host->Touch(1, b);
    runtime->RunFrames(1);
    host->MoveTouch(0, a - glm::vec2(10, 30));
    host->MoveTouch(1, b + glm::vec2(15, 0));
    runtime->RunFrames(1);
    const float spread = glm::distance(a - glm::vec2(10, 30), b + glm::vec2(15, 0)) - glm::distance(a, b);
    EXPECT_NEAR(Fov(), fov - spread * 0.1f, 1e-3f);
    host->MoveTouch(0, a - glm::vec2(300, 0));
    host->MoveTouch(1, b + glm::vec2(300, 0));
    runtime->RunFrames(1);
    EXPECT_FLOAT_EQ(Fov(), Rig::VcHomeMinFov);
    host->MoveTouch(0, ground);
    host->MoveTouch(1, ground + glm::vec2(1, 0));
    runtime->RunFrames(1);
    EXPECT_FLOAT_EQ(Fov(), Rig::VcHomeMaxFov);
    // The first finger stays after the second lifts, and moves on: still no pan.
    host->Lift(1, ground + glm::vec2(1, 0));
    runtime->RunFrames(1);
    host->MoveTouch(0, ground + glm::vec2(200, 100));
    runtime->RunFrames(1);
    host->Lift(0, ground + glm::vec2(200, 100));
    Settle();
    EXPECT_EQ(At(), start) << "two fingers never pan";

    // The desktop's wheel pinches the same way.
    host->Pinch(50);
    runtime->RunFrames(1);
    EXPECT_NEAR(Fov(), Rig::VcHomeMaxFov - 5, 1e-3f);
    EXPECT_EQ(At(), start);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HomeCamera, APanThatStartsOnABoughtPropIsNoLongPressEvenAtTheEndOfThePan) {
    StartAtHome();
    bool longPressed = false;
    auto* input = Controller()->GetComponent<Game::InputController>();
    Engine::Subscription watch =
        input->OnLongPressUpgradedProp.Subscribe([&](Game::IUpgradedProp&) { longPressed = true; });
    // Mid-garden the view moves under the finger; at its right end it cannot, and the finger still pans.
    for (const bool atLimit : {false, true}) {
        if (atLimit) {
            PanFar({-1, 0});
            ASSERT_FLOAT_EQ(At().x, Rig::VcHomeMaxX);
        }
        const glm::vec2 sofa = OnScreen(Prop(Sofa));
        Drag(sofa, {-3, 0}, 60);
        runtime->RunFrames(5);
        EXPECT_FALSE(longPressed) << (atLimit ? "at the limit" : "mid-garden");
        EXPECT_FALSE(input->IsHoldRingShown());
        EXPECT_EQ(Controller()->CurrentState(), State::Home);
    }
    // Held still, the same press is a long press.
    const glm::vec2 sofa = OnScreen(Prop(Sofa));
    host->Press(sofa);
    runtime->RunFrames(60);
    host->Release(sofa);
    runtime->RunFrames(1);
    EXPECT_TRUE(longPressed);
}

TEST_F(HomeCamera, WhileRecolouringTheChosenPropIsDraggedWithoutPanningAndAPanMovesNoProp) {
    StartAtHome();
    host->Press(OnScreen(Prop(Sofa)));
    runtime->RunFrames(60);
    host->Release(OnScreen(Prop(Sofa)));
    ASSERT_TRUE(RunUntilState(State::ColorMode));
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); }));
    Settle();
    ASSERT_TRUE(Rig::Instance()->IsInHome());
    Game::UpgradedProp& sofa = Prop(Sofa);

    // The focus leaves the view on the prop's room, though that lies in front of the pan's range, and a touch
    // goes on from there.
    const glm::vec3 view = At();
    const glm::vec3 room = Controller()->MyHouseGroup()->GetBlockFromId(1)->CenterPosition();
    EXPECT_NEAR(view.x, room.x, 1e-3f);
    EXPECT_NEAR(view.z, room.z, 1e-3f);
    const glm::vec3 placed = sofa.LocalPosition();
    Drag(OnScreen(sofa), {-4, 0}, 10);
    Settle();
    EXPECT_EQ(At(), view) << "the view holds still while the prop moves";
    EXPECT_LT(sofa.LocalPosition().x, placed.x - 0.05f);

    const glm::vec3 moved = sofa.LocalPosition();
    Drag(OpenGround(OnScreen(sofa)), {10, 0}, 10);
    Settle();
    EXPECT_LT(At().x, view.x - 0.5f) << "a drag off the prop pans";
    EXPECT_NEAR(At().z, view.z, 1e-3f) << "sideways only, with no jump back into the range";
    EXPECT_EQ(sofa.LocalPosition(), moved) << "and leaves the prop where it is";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HomeCamera, TheViewHoldsStillInALevel) {
    StartAtHome();
    TapWhenShown("UIHome", "Play");
    ASSERT_TRUE(RunUntilPlaying());
    runtime->RunFrames(30);
    EXPECT_FALSE(Rig::Instance()->IsInHome());
    const glm::vec3 start = At();
    const float fov = Fov();
    Drag({270, 900}, {10, -5}, 20);
    host->Pinch(50);
    Settle();
    EXPECT_EQ(At(), start);
    EXPECT_EQ(Fov(), fov);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
