/*
 * Runs the prototype components BlockMover, ChildSelector and FloorManager in small scenes on a
 * headless engine. Each test passes a builder to Start, which registers it as the scene, loads it
 * and runs one frame; the builder leaves raw pointers in a local struct for the test to use. Block
 * and selector tests then call the component directly, while the house tests let virtual time pass
 * through Seconds and look at the scene between steps. The pointers are good only until TearDown
 * stops the runtime.
 */
#include "debug/prototype/BlockMover.h"
#include "debug/prototype/ChildSelector.h"
#include "debug/prototype/FloorManager.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Game::Dev;

// A scene of one's own on the headless host, run frame by frame on its virtual clock.
class PrototypeFixture : public ::testing::Test {
protected:
    void Start(std::function<void(Engine::Scene&)> build) {
        // The frame rate outlives an engine start (the game sets its own): Seconds counts in frames of 60.
        Engine::Time::SetTargetFrameRate(60);
        Engine::SceneManager::Register("Prototype", std::move(build));
        _runtime.Start("Prototype");
        _runtime.RunFrames(1);
    }
    void TearDown() override { _runtime.Stop(); }
    // Seconds are cut to whole frames and one more is added, so a wait ends just past its mark:
    // 1.5 gives 91 frames, 0.4 gives 25.
    void Seconds(double seconds) { _runtime.RunFrames(static_cast<int>(seconds * 60) + 1); }

    // The host is declared first because the runtime is constructed with a reference to it, and it
    // is destroyed last for the same reason.
    Engine::HeadlessHost _host;
    Engine::Runtime _runtime{_host, Engine::FrameSteps{}};
};

// Held differs from the three part colours, so a comparison can tell a held block from a restored
// one.
const glm::vec4 Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Held{0.2f, 0.4f, 0.9f, 1};

Engine::MeshRenderer& Renderer(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec4 color) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<Engine::MeshRenderer>();
    renderer.SetColor(color);
    return renderer;
}

// A pivot without renderers first, then two pieces of parts: the pivot must not shift the recorded colours.
struct Block {
    BlockMover* mover = nullptr;
    std::vector<Engine::MeshRenderer*> parts;

    void Build(Engine::Scene& scene) {
        Engine::GameObject& block = scene.CreateObject("Block");
        scene.CreateObject("Pivot", &block.Transform());
        Engine::Transform& first = scene.CreateObject("PieceA", &block.Transform()).Transform();
        Engine::Transform& second = scene.CreateObject("PieceB", &block.Transform()).Transform();
        // A braced list is evaluated left to right, so the renderers are created in the order Red,
        // Green, Blue that Colors() reports.
        parts = {&Renderer(scene, "Slab", first, Red), &Renderer(scene, "Rim", first, Green),
                 &Renderer(scene, "Slab", second, Blue)};
        mover = &block.AddComponent<BlockMover>();
        // One held colour is given for three parts; the tests expect it on all of them.
        mover->Setup({.correctPositions = {{5, 0, 5}}, .snapThreshold = 0.25f, .childColors = {Held}});
    }
    std::vector<glm::vec4> Colors() const {
        std::vector<glm::vec4> colors;
        for (const Engine::MeshRenderer* part : parts)
            colors.push_back(part->Color());
        return colors;
    }
};

TEST_F(PrototypeFixture, ABlockSetDownAwayFromItsTargetTakesBackEachPiecesOwnColours) {
    Block block;
    Start([&block](Engine::Scene& scene) { block.Build(scene); });
    block.mover->OnMoveBegin();
    EXPECT_TRUE(block.mover->IsDragging());
    EXPECT_EQ(block.Colors(), (std::vector{Held, Held, Held}));
    // The block is released where it was built, not at (5, 0, 5), so each part must get back its
    // own colour and not its neighbour's.
    block.mover->OnMoveEnd();
    EXPECT_FALSE(block.mover->IsDragging());
    EXPECT_EQ(block.Colors(), (std::vector{Red, Green, Blue}));
}

// A threshold a float holds exactly, so that "exactly at it" is what the case says.
TEST_F(PrototypeFixture, ABlockOnItsTargetKeepsTheHeldColoursAndTheTestIsStrict) {
    Block block;
    Start([&block](Engine::Scene& scene) { block.Build(scene); });
    struct Case {
        glm::vec3 at;
        bool kept;
    };
    // With threshold 0.25 around x = 5, an offset of 0.05 or 0 counts as on target, while 5.25 is
    // exactly 0.25 away and does not.
    const Case cases[] = {{{5.05f, 0, 5}, true}, {{5, 0, 5}, true}, {{5.25f, 0, 5}, false}, {{0, 0, 0}, false}};
    for (const Case& c : cases) {
        block.mover->Transform().SetPosition(c.at);
        block.mover->OnMoveBegin();
        block.mover->OnMoveEnd();
        // The outcome is read twice, from the colours OnMoveEnd left and from
        // CheckCorrectPosition, and the two must agree.
        EXPECT_EQ(block.Colors() == (std::vector{Held, Held, Held}), c.kept) << c.at.x;
        EXPECT_EQ(block.mover->CheckCorrectPosition(), c.kept) << c.at.x;
        block.mover->ResetColors();
    }
}

TEST_F(PrototypeFixture, SnapsToTheGridWithHalvesToTheEvenStepAndRefusesNoColours) {
    Block block;
    Start([&block](Engine::Scene& scene) { block.Build(scene); });
    struct Case {
        float grid;
        glm::vec3 from, to;
    };
    // On grid 1, 2.5 goes to 2, 3.5 to 4 and -2.5 to -2; rounding halves away from zero would give
    // 3 and -3. On grid 0.5, 0.74 is 1.48 steps and becomes 0.5, 0.25 is half a step and becomes
    // 0, and 1.1 is 2.2 steps and becomes 1.
    const Case cases[] = {{1, {2.5f, 3.5f, -2.5f}, {2, 4, -2}}, {0.5f, {0.74f, 0.25f, 1.1f}, {0.5f, 0, 1}}};
    for (const Case& c : cases) {
        // Starts from the current settings so that only the grid size changes between cases.
        BlockMover::Settings settings = block.mover->Config();
        settings.gridSize = c.grid;
        block.mover->Setup(settings);
        block.mover->Transform().SetPosition(c.from);
        block.mover->SnapToGrid();
        EXPECT_EQ(block.mover->Transform().Position(), c.to) << c.grid;
    }
    block.mover->Transform().SetPosition({1, 3, 1});
    // OnMoveBegin fixes the height to return to, here 3. The later move to (4, 7, 2) keeps its x
    // and z and loses only its height.
    block.mover->OnMoveBegin();
    block.mover->Transform().SetPosition({4, 7, 2});
    block.mover->ReturnToOriginalHeight();
    EXPECT_EQ(block.mover->Transform().Position(), glm::vec3(4, 3, 2));
    EXPECT_THROW(block.mover->SetColors({}), std::invalid_argument);
}

TEST_F(PrototypeFixture, AChildSelectorShowsOneChildAndRefusesOneThatIsNotThere) {
    ChildSelector* selector = nullptr;
    Start([&selector](Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateObject("Selector");
        for (const char* name : {"A", "B", "C"})
            scene.CreateObject(name, &root.Transform());
        selector = &root.AddComponent<ChildSelector>();
    });
    selector->ChangeSelectChild(1);
    auto shown = [selector] {
        std::vector<bool> active;
        for (const Engine::Transform* child : selector->Transform().Children())
            active.push_back(child->GameObject().ActiveSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector{false, true, false}));
    // Three children make 0 to 2 the valid range, so 3 and -1 are the nearest values outside it. A
    // refused call must change neither the shown child nor Selected().
    EXPECT_THROW(selector->ChangeSelectChild(3), std::out_of_range);
    EXPECT_THROW(selector->ChangeSelectChild(-1), std::out_of_range);
    EXPECT_EQ(shown(), (std::vector{false, true, false}));
    EXPECT_EQ(selector->Selected(), 1);
}

// A house for FloorManager: floors and walls are marked only by their tags, while props and
// effects are handed to Setup. Floors start with no width or depth, and the manager is created
// after everything it works on.
struct House {
    FloorManager* manager = nullptr;
    std::vector<Engine::GameObject*> floors, walls;
    Engine::GameObject* props = nullptr;
    Engine::GameObject* effects = nullptr;

    void Build(Engine::Scene& scene, int floorCount, float wallSpan, float startDelay = 1) {
        for (int k = 0; k < floorCount; ++k) {
            Engine::GameObject& floor = scene.CreateObject("Floor");
            floor.SetTag("Floor");
            floor.Transform().SetLocalScale({0, 0.5f, 0});
            floors.push_back(&floor);
        }
        for (int k = 0; k < 2; ++k) {
            Engine::GameObject& wall = scene.CreateObject("Wall");
            wall.SetTag("Wall");
            wall.Transform().SetPosition({static_cast<float>(k), 0, 3});
            walls.push_back(&wall);
        }
        props = &scene.CreateObject("Props");
        props->Transform().SetPosition({0, 1.5f, 0});
        effects = &scene.CreateObject("Effects");
        // Off from the start, so finding it active later shows that the manager switched it on.
        effects->SetActive(false);
        FloorManager::Settings settings;
        settings.totalAnimationTime = 4;
        settings.startDelay = startDelay;
        // Each curve has a single key and so one value throughout. The value is a share of the
        // total time: a wall span of 0.1 of 4 s is 0.4 s.
        settings.floorAnimationCurve.keys = {{0, glm::vec4(0.5f)}};
        settings.wallAnimationCurve.keys = {{0, glm::vec4(wallSpan)}};
        settings.propsAnimationCurve.keys = {{0, glm::vec4(0.05f)}};
        manager = &scene.CreateObject("FloorManager").AddComponent<FloorManager>();
        manager->Setup(settings, props, effects);
    }
};

TEST_F(PrototypeFixture, AHouseBuildsUpFloorsThenWallsThenProps) {
    House house;
    Start([&house](Engine::Scene& scene) { house.Build(scene, 2, 0.1f); });
    EXPECT_FALSE(house.floors[0]->ActiveSelf());
    EXPECT_FALSE(house.props->ActiveSelf());
    // Walls wait 2 below their final height of 0 until their turn comes.
    EXPECT_FLOAT_EQ(house.walls[0]->Transform().Position().y, -2);
    EXPECT_EQ(house.walls[0]->Transform().Position().x, 0); // only the height moves
    // Each floor takes max(0.5, 0.5 x 4 / 2) = 1 s after the 1 s delay.
    Seconds(1.5);
    // With the frame run by Start, 92 frames or about 1.53 s have passed: the first floor is
    // halfway through its second and the next has not begun.
    EXPECT_TRUE(house.floors[0]->ActiveSelf());
    EXPECT_FALSE(house.floors[1]->ActiveSelf());
    EXPECT_EQ(house.manager->WallRuns(), 0);
    Seconds(1.6);
    // Only width and depth grow, from 0 to 1; the thickness of 0.5 stays. At about 3.15 s both
    // floors have had their time and the walls have just started.
    EXPECT_EQ(house.floors[0]->Transform().LocalScale(), glm::vec3(1, 0.5f, 1));
    EXPECT_EQ(house.manager->WallRuns(), 1);
    // Walls take 0.4 s each, then the props 0.2 s.
    Seconds(1.5);
    for (const Engine::GameObject* wall : house.walls)
        EXPECT_FLOAT_EQ(wall->Transform().Position().y, 0);
    EXPECT_TRUE(house.props->ActiveSelf());
    EXPECT_TRUE(house.effects->ActiveSelf());
    // The props were placed at 1.5 and must come to rest at 0.
    EXPECT_FLOAT_EQ(house.props->Transform().Position().y, 0);
    // The pass repeats once per floor, each starting the walls again.
    Seconds(3);
    EXPECT_EQ(house.manager->WallRuns(), 2);
}

TEST_F(PrototypeFixture, WithoutFloorsTheWallsStartOnceAndAZeroSpanPutsThemUpAtOnce) {
    House house;
    Start([&house](Engine::Scene& scene) { house.Build(scene, 0, 0, 0.5); });
    // 26 frames, about 0.43 s, fall short of the 0.5 s delay; the 13 that follow bring it to 0.65
    // s, past it.
    Seconds(0.4);
    EXPECT_EQ(house.manager->WallRuns(), 0);
    Seconds(0.2);
    EXPECT_EQ(house.manager->WallRuns(), 1);
    EXPECT_FLOAT_EQ(house.walls[1]->Transform().Position().y, 0);
    // A long wait shows that the walls are not started again when there is no floor to repeat the
    // pass for.
    Seconds(5);
    EXPECT_EQ(house.manager->WallRuns(), 1);
}

} // namespace
