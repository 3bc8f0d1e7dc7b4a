// The camera rig: the home view's pan, inertia and pinch under real pointer input, the tweened moves of the
// flows, and the small helpers of the scene (framing points, elastic scroller, particle gravity).
#include "control/CameraFramingTarget.h"
#include "control/CameraSystem.h"
#include "control/CustomParticleGravity.h"
#include "control/ElasticWorldScroll.h"
#include "control/HomeQueries.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace Testing {
namespace {

// The virtual camera's own list of enabled cameras hides the component's flag.
bool On(const Engine::VirtualCamera& vc) { return static_cast<const Engine::Component&>(vc).Enabled(); }

// Sets only the position. The scroller test hands such events straight to the handlers, without
// going through the host.
Engine::PointerEvent PointerAt(glm::vec2 position) {
    Engine::PointerEvent event;
    event.position = position;
    return event;
}

// Runs the camera system in a small scene of its own on a headless host. Input goes in through
// host, and Frame or Frames lets it take effect. Tests then read the result from the virtual
// cameras or from target, the object the home view follows. An error logged on the way fails the
// test in TearDown.
class CameraRig : public ::testing::Test {
protected:
    // The log tap is set first so that errors raised while the scene is built are caught, and the
    // scene has to be registered before Start asks for it by name.
    void SetUp() override {
        Engine::Log::ResetErrorCount();
        // Errors fail the test at the end; everything else lands in lines, where a test can look
        // for an expected warning.
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error ? errors : lines).emplace_back(line);
        });
        Engine::SceneManager::Register("rig", [this](Engine::Scene& scene) { Build(scene); });
        host = std::make_unique<Engine::HeadlessHost>();
        runtime = std::make_unique<Engine::Runtime>(*host, Engine::FrameSteps{});
        runtime->Start("rig");
        // The query reads houses each time it is called, so a test changes the number of unlocked
        // houses by setting the member.
        Game::HomeQueries::Connect({.isUpgraded = {}, .unlockHouseCount = [this] { return houses; }});
        Frame();
    }
    // The runtime stops before the tap is cleared, so errors logged while stopping still count.
    // The tap captures this and must not outlive the fixture.
    void TearDown() override {
        runtime->Stop();
        Engine::Log::SetTap(nullptr);
        // front() is not reached on an empty list, because the streamed message is evaluated only
        // when the check fails.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void Build(Engine::Scene& scene) {
        Engine::GameObject& output = scene.CreateObject("Main Camera");
        output.SetTag("MainCamera");
        output.AddComponent<Engine::Camera>().SetOrthographic(true);
        auto& brain = output.AddComponent<Engine::CameraBrain>();
        auto view = [&](const char* name) {
            auto& vc = scene.CreateObject(name).AddComponent<Engine::VirtualCamera>();
            // Every view starts switched off, so a test that needs a live one calls
            // SwitchVirtualCamera first.
            vc.SetEnabled(false);
            return &vc;
        };
        target = &scene.CreateObject("HomeTarget");
        Game::CameraSystem::Views views{.brain = &brain,
                                        .game = view("Game"),
                                        .result = view("Result"),
                                        .home = view("Home"),
                                        .edit = view("Edit"),
                                        .colorMode = view("ColorMode"),
                                        .transition = view("Transition"),
                                        .inputController = nullptr};
        // The home camera follows this object, so a pan shows up as a move of the target, which
        // At() reads.
        views.home->SetFollow(target);
        views.home->SetFollowOffset({0, 12, -10});
        rig = &scene.CreateObject("CameraSystem").AddComponent<Game::CameraSystem>();
        rig->Setup(views);
    }

    void Frame() { runtime->RunFrames(1); }
    void Frames(int n) { runtime->RunFrames(n); }
    glm::vec3 At() const { return target->Transform().Position(); }

    // Members are destroyed in reverse order, so runtime, which was built on *host, goes before
    // host. Keep the two in this order.
    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Runtime> runtime;
    Game::CameraSystem* rig = nullptr;
    Engine::GameObject* target = nullptr;
    int houses = 1;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

TEST_F(CameraRig, OneViewIsLiveAndOnlyTheHomeViewsPan) {
    rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Edit);
    Frame();
    EXPECT_TRUE(rig->IsEditActive());
    EXPECT_FALSE(rig->IsInHome());
    EXPECT_FALSE(On(rig->VcHome()));
    // The second switch has to turn the edit view off as well as the home view on, which the
    // checks below cover from both sides.
    rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Home);
    Frame();
    EXPECT_FALSE(rig->IsEditActive());
    EXPECT_TRUE(rig->IsInHome());
    EXPECT_TRUE(On(rig->VcHome()));
    EXPECT_FALSE(On(rig->VcEdit()));
}

TEST_F(CameraRig, TheHomePanReachesOneHouseFurtherForEachUnlockedHouseUpToTwo) {
    // Each house after the first moves the limit by 14, from -32 to -46 to -60. Five houses give
    // the same -60 as three, which pins down the cap.
    for (const auto& [count, minX] : {std::pair{1, -32.0f}, {2, -46.0f}, {3, -60.0f}, {5, -60.0f}}) {
        houses = count;
        rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Home);
        rig->SetVcHomePosXZ({0, 0, 5});
        // Strokes to the right and down drag the world that way: the view goes left and back, up to its limits.
        for (int stroke = 0; stroke < 15; ++stroke) {
            // One stroke covers 500 px across. At the 6 / 540 units a pixel used in the flick test
            // that is about 5.6 units, so fifteen strokes make some 83, well past the furthest
            // limit of 60.
            host->Press({20, 900});
            Frame();
            for (int k = 1; k <= 10; ++k) {
                host->Move({20 + 50.0f * k, 900 - 90.0f * k});
                Frame();
            }
            host->Release({520, 0});
            Frame();
        }
        // Lets the last glide die out. At a factor of 0.93 a frame, 200 frames leave about 5e-7 of
        // the speed.
        Frames(200);
        EXPECT_FLOAT_EQ(At().x, minX) << count << " houses";
        // The limit in depth is the same for every number of houses.
        EXPECT_FLOAT_EQ(At().z, Game::CameraSystem::VcHomeMaxZ);
    }
}

TEST_F(CameraRig, AFlickGlidesOnSlowingEachFrameAndANewPressStopsIt) {
    rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Home);
    rig->SetVcHomePosXZ({-10, 0, 5});
    host->Press({200, 480});
    Frame();
    host->Move({230, 480}); // 30 px of 540: a third of a unit
    Frame();
    host->Release({230, 480});
    Frame(); // the release frame moves nothing
    const float released = At().x;
    Frame();
    const float first = released - At().x;
    Frame();
    const float second = (released - first) - At().x;
    // The drag moved 30 * 6 / 540 = 0.333 units in its one frame. Slowing comes before the first
    // glide step, so that step is 0.333 * 0.93 = 0.31 and the next 0.31 * 0.93 = 0.288. The view
    // moves towards smaller x, hence the order of the subtractions above.
    EXPECT_NEAR(first, 30 * 6.0f / 540 * 0.93f, 1e-4f);
    EXPECT_NEAR(second, first * 0.93f, 1e-4f);

    // The glide is still under way here, so a press that failed to stop it would show as drift
    // over the next five frames.
    host->Press({100, 100});
    Frame();
    const float stopped = At().x;
    Frames(5);
    EXPECT_FLOAT_EQ(At().x, stopped);
    host->Release({100, 100});
    Frames(200);
    EXPECT_FLOAT_EQ(At().x, stopped) << "a press held still leaves nothing to glide";
}

TEST_F(CameraRig, APanThatStartsOnTheInterfaceLeavesTheViewAlone) {
    Engine::CanvasScreen::SetSize({540, 960});
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& button = scene.CreateObject("Button", &canvas.Transform());
    button.AddComponent<Engine::RectTransform>().SetSizeDelta({400, 400});
    button.AddComponent<Engine::Image>();
    Engine::Canvas::BuildAll();
    rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Home);
    rig->SetVcHomePosXZ({-10, 0, 5});
    // Presses in the middle of the 540 by 960 screen, where the button is meant to take it. The
    // move that follows is 130 px across and 220 up, enough to show any pan that got through.
    host->Press({270, 480});
    Frame();
    host->Move({400, 700});
    Frame();
    host->Release({400, 700});
    Frames(10);
    EXPECT_EQ(At(), glm::vec3(-10, 0, 5));
}

TEST_F(CameraRig, SpreadingTwoFingersNarrowsTheViewWithinItsLimits) {
    rig->SwitchVirtualCamera(Game::CameraSystem::VcType::Home);
    rig->VcHome().SetFieldOfView(60);
    rig->SetVcHomePosXZ({-10, 0, 5});
    host->Touch(0, {200, 480});
    host->Touch(1, {300, 480});
    Frame();
    // The gap between the fingers grows from 100 to 150 px and the view loses 5 degrees, a tenth
    // of a degree a pixel. Both fingers move equally far, so their midpoint stays at 250.
    host->MoveTouch(0, {175, 480});
    host->MoveTouch(1, {325, 480});
    Frame();
    EXPECT_FLOAT_EQ(rig->VcHome().FieldOfView(), 55);
    EXPECT_EQ(At(), glm::vec3(-10, 0, 5)) << "two fingers never pan";
    // Opens the gap from 150 to 540 px in one frame, far enough that the field of view must stop
    // at its minimum.
    host->MoveTouch(0, {0, 480});
    host->MoveTouch(1, {540, 480});
    Frame();
    EXPECT_FLOAT_EQ(rig->VcHome().FieldOfView(), Game::CameraSystem::VcHomeMinFov);
    host->Lift(0, {0, 480});
    host->Lift(1, {540, 480});
    Frames(3);
}

TEST_F(CameraRig, FollowTargetMovesTakeTimeByDistanceUpToASecond) {
    rig->SetVcHomePosXZ({0, 0, 0});
    Engine::Tween far = rig->MoveToColorMode({25, 0, 0});
    // The move is 25 units long. At the tenth of a second a unit seen below it would last 2.5
    // seconds, but it is capped at one.
    EXPECT_FLOAT_EQ(far.Duration(), 1.0f);
    // Killed before any frame runs, so the target is still at the origin and the next move is
    // measured from there.
    far.Kill();
    // The distance is 5, from the 3-4-5 triangle, which gives half a second.
    Engine::Tween near = rig->MoveToColorMode({3, 0, 4});
    EXPECT_FLOAT_EQ(near.Duration(), 0.5f);
    // At 60 frames a second, 40 frames are about 0.67 seconds, longer than the half-second move.
    Frames(40);
    EXPECT_EQ(At(), glm::vec3(3, 0, 4));
    // Starts from (3, 0, 4), where the last move ended, so the distance is 20 and the cap applies
    // again.
    EXPECT_FLOAT_EQ(rig->MoveToUnlockHouseAnimation({23, 0, 4}).Duration(), 1.0f);
}

TEST_F(CameraRig, TheLevelClearShotLooksDownOnTheCentreFromAFramingDistance) {
    Engine::VirtualCamera& vc = rig->VcResult();
    // Set before the shot is made, because half of this angle, 20 degrees, goes into the expected
    // distance.
    vc.SetFieldOfView(40);
    Engine::Sequence shot = rig->MoveToShot(vc, {1, 0, 2}, 0.5f, 8, 0);
    Frames(40);
    EXPECT_FALSE(shot.IsActive());
    // d = (8 + 1.5) / 0.5625 * 0.5 / tan(20 degrees), along the 70-degree view.
    const float d = 9.5f / 0.5625f * 0.5f / std::tan(glm::radians(20.0f));
    // With 9.5 / 0.5625 = 16.9, half of it 8.44 and tan(20 degrees) = 0.364, d is about 23.2. The
    // camera must stand that far back from the centre against its own view direction.
    const glm::vec3 forward = vc.Transform().Forward();
    EXPECT_LT(glm::distance(vc.Transform().Position(), glm::vec3(1, 0, 2) - forward * d), 1e-3f);
    EXPECT_NEAR(vc.Transform().EulerAngles().x, 70, 1e-2f);

    // A perspective camera placed to see what an orthographic one of size 5 sees.
    Engine::GameObject& look = Engine::SceneManager::Active().CreateObject("Look");
    look.Transform().SetPosition({3, 7, 4});
    look.Transform().SetEulerAngles({90, 0, 0});
    // At 90 degrees a half height of 5 needs a distance of 5 / tan(45 degrees) = 5. The expected
    // point is 5 above the ground under the object, so its own height of 7 does not enter the
    // result.
    const glm::vec3 from = Game::CameraSystem::CalcOrthographicPositionFromFOV(90, 5, look.Transform());
    EXPECT_LT(glm::distance(from, glm::vec3(3, 5, 4)), 1e-4f);
}

TEST_F(CameraRig, TheFramingGroupNeedsExactlyFourPoints) {
    Engine::Scene& scene = Engine::SceneManager::Active();
    for (const int count : {4, 3}) {
        Engine::GameObject& groupObject = scene.CreateObject("Framing");
        auto& group = groupObject.AddComponent<Engine::TargetGroup>();
        for (int k = 0; k < count; ++k)
            group.AddMember(scene.CreateObject("Point"));
        // Drops the lines of the round before, so that a warning found below comes from this
        // round's group.
        lines.clear();
        groupObject.AddComponent<Game::CameraFramingTarget>();
        Frame();
        const bool warned = std::any_of(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("Invalid target count") != l.npos; });
        // The message must be logged below error level: as an error it would go to the other list
        // and fail the test in TearDown.
        EXPECT_EQ(warned, count != 4);
        if (count == 4) {
            // The first and last points land on opposite corners of a rectangle centred on the
            // origin, with half sides of 5.5 and 5.5 * 16 / 9 = 9.78.
            EXPECT_EQ(group.Targets()[0].target->Transform().Position(), glm::vec3(5.5f, 0, 5.5f * 16 / 9));
            EXPECT_EQ(group.Targets()[3].target->Transform().Position(), glm::vec3(-5.5f, 0, -5.5f * 16 / 9));
        }
    }
}

TEST_F(CameraRig, AnElasticScrollIsPulledBackAndNeverRestsFarBeyondItsLimit) {
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& container = scene.CreateObject("Container");
    auto& scroll = scene.CreateObject("Scroll").AddComponent<Game::ElasticWorldScroll>();
    scroll.Setup(container, {.scrollLimits = {5, 5}});
    // Starts 3 units beyond the limit of 5, so the pull is already due when the drag ends.
    container.Transform().SetPosition({8, 0, 0});
    scroll.OnPointerDown(PointerAt({0, 0}));
    Frame();
    scroll.OnDrag(PointerAt({0.5f, 0})); // still moving outwards when let go
    scroll.OnPointerUp({});
    float farthest = 0;
    for (int k = 0; k < 300; ++k) {
        Frame();
        // Sampled only after a frame that leaves some speed, so neither the starting 8 nor a
        // container at rest counts. Both checks allow up to one unit beyond the limit.
        if (glm::length(scroll.Velocity()) > 0)
            farthest = std::max(farthest, container.Transform().Position().x);
    }
    EXPECT_LE(farthest, 6.0f);
    EXPECT_LT(container.Transform().Position().x, 6.0f);

    // The same start, but released without a drag. The container stays at 8, outside its limit,
    // because the pull acts only on a moving one.
    container.Transform().SetPosition({8, 0, 0});
    scroll.OnPointerDown(PointerAt({0, 0}));
    Frame();
    scroll.OnPointerUp({});
    Frames(10);
    EXPECT_EQ(container.Transform().Position(), glm::vec3(8, 0, 0)) << "no speed, no pull";
}

TEST_F(CameraRig, ParticleGravityAddsToEveryLiveParticle) {
    Engine::GameObject& effect = Engine::SceneManager::Active().CreateObject("Effect");
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    system.Settings().maxParticles = 4;
    auto& gravity = effect.AddComponent<Game::CustomParticleGravity>();
    gravity.SetGravityModifier(2);
    // The long lifetime keeps all three particles alive through the frame, so none drops out
    // before the check.
    std::vector<Engine::Particle> particles(3, Engine::Particle{.startLifetime = 100, .remainingLifetime = 100});
    system.SetParticles(particles, 3);
    Frame();
    // Without this check an empty list would pass the loop below without testing anything.
    ASSERT_EQ(system.Particles().size(), 3u);
    // After one frame the speed is just the modifier times the frame time, downwards: at 60 frames
    // a second, -2 / 60 = -0.033.
    for (const Engine::Particle& p : system.Particles())
        EXPECT_NEAR(p.velocity.y, -2 * Engine::Time::DeltaTime(), 1e-5f);
}

} // namespace
} // namespace Testing
