// Renders the shipped home through the real renderer, offscreen, from the home camera's pose: a new home, and each
// house fully furnished (home-*.png in the working folder), for looking at beside the game's reference. The
// numbers checked are the rooms built and that the camera sees the house it stands before.
#include "FullHome.h"
#include "HomeFixture.h"
#include "board/Environment.h"
#include "board/templates/Scenery.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "home/HomeLayout.h"
#include "support/Folders.h"

#include <cmath>
#include <filesystem>

namespace HomeTest {
namespace {

// A portrait screen of 9 to 16, used for the hidden context, the camera and the frame alike.
constexpr glm::ivec2 Screen{540, 960};
// The game scene's home view: a follow offset over the front of the lot, looking at its middle.
constexpr glm::vec3 HomeViewOffset{0, 15, -13};
constexpr float HomeTargetZ = 2;
constexpr float HouseFrontZ = -4;

// Swaps the small masters of the base for the shipped ones and adds a renderer, a camera and a
// light to its scene.
class HomeRender : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        std::string error;
        // Without a context the set-up ends here and the test is skipped. TearDown still runs
        // then, and resetting the empty pointers does nothing.
        _context = Engine::GlContext::CreateHidden(Screen, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        // The renderer needs the context made above, so it is created after it.
        renderer = std::make_unique<Engine::Renderer>();
        Engine::CanvasSystem::Reset();
        Engine::Assets::SetRoot(Testing::ShippedAssets());
        Game::MyHouseBlockTemplates::Register();
        Game::HouseContent::RegisterHouseTemplates();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Game::Scenery::Create(scene).Setup(Game::Environment::Mode::Home);
        Engine::GameObject& eye = scene.CreateObject("Camera");
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetFieldOfView(45);
        camera->SetBackgroundColor({0.969f, 0.941f, 0.890f, 1});
        Engine::Camera::SetScreenSize(Screen);
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({62, 24, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
        shipped = LoadShippedMasters();
        // Both copies have to change: BuildHome passes the fixture's tables to the builder, while
        // other code asks the helper.
        masters = {shipped.rooms, shipped.upgrades, shipped.properties};
        Helper().Setup(shipped.rooms, shipped.upgrades, shipped.properties);
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, which would take the context
        // first. Resetting by hand lets the renderer go while its context still exists.
        renderer.reset();
        _context.reset();
        HomeFixture::TearDown();
    }

    Game::MyHouseGroup& BuildShippedHome() {
        Game::MyHouseGroup& group = BuildHome();
        Game::MyHouseBuilder::RefreshWalls(group);
        Game::MyHouseBuilder::AppendWeeds(group);
        auto& layout = Engine::SceneManager::Active().CreateObject("HomeLayout").AddComponent<Game::HomeLayout>();
        std::vector<glm::vec3> areas;
        // Houses stand 14 units apart towards negative x, so house 3 lies at -28. LookAtHouse uses
        // the same spacing; change both together.
        for (int k = 0; k < 5; ++k)
            areas.emplace_back(-14.0f * static_cast<float>(k), 0, HouseFrontZ);
        // The areas are handed over before Setup, which receives the group.
        layout.SetGridAreas(areas);
        layout.Setup(group);
        group.SwitchHomeView();
        return group;
    }

    void LookAtHouse(int houseNum) {
        // For house 3 the target is (-28, 0, 2), which puts the camera at (-28, 15, -11).
        const glm::vec3 target{-14.0f * static_cast<float>(houseNum - 1), 0, HomeTargetZ};
        camera->Transform().SetPosition(target + HomeViewOffset);
        // The run comes to 2 - 13 = -11, so the pitch is the arc tangent of 15 over 11, about 53.7
        // degrees downwards.
        const float run = HomeTargetZ + HomeViewOffset.z;
        camera->Transform().SetEulerAngles({glm::degrees(std::atan2(HomeViewOffset.y, -run)), 0, 0});
    }

    int Shoot(const std::string& name) {
        // One game frame and a canvas build run before drawing, so the picture shows the scene as
        // it stands after the latest changes.
        Frame(0.016);
        Engine::Canvas::BuildAll();
        renderer->BeginFrame(Screen);
        renderer->RenderCameras();
        renderer->EndFrame();
        EXPECT_TRUE(renderer->Capture("home-" + name + ".png"));
        return renderer->DrawCount();
    }

    std::unique_ptr<Engine::Renderer> renderer;
    // Owned by its object in the scene, so it is not to be used after the base has shut the scenes
    // down.
    Engine::Camera* camera = nullptr;
    ShippedMasters shipped;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

TEST_F(HomeRender, ANewHome) {
    Game::MyHouseGroup& group = BuildShippedHome();
    EXPECT_EQ(group.GetMyHouse(1).BlockCount(), 1);
    LookAtHouse(1);
    // The draw count only goes into the test report; no limit is checked.
    RecordProperty("draws", Shoot("new"));
    EXPECT_EQ(group.GetClosestToScreenCenter(*camera, 1)->HouseNum(), 1);
}

TEST_F(HomeRender, EachHouseFullyFurnished) {
    // The save is filled before the home is built, because the block counts below are those of the
    // built houses.
    FurnishEverything(shipped);
    Game::MyHouseGroup& group = BuildShippedHome();
    for (int house = 1; house <= 5; ++house) {
        EXPECT_EQ(group.GetMyHouse(house).BlockCount(), Game::HouseContent::RoomsPerHouse);
        LookAtHouse(house);
        RecordProperty(fmt::format("draws{}", house), Shoot(fmt::format("house{}-full", house)));
        // Moving the camera must change the answer, which ties the spacing in LookAtHouse to the
        // grid areas given to the layout.
        EXPECT_EQ(group.GetClosestToScreenCenter(*camera, 5)->HouseNum(), house);
    }
}

} // namespace
} // namespace HomeTest
