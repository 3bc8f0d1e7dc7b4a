// The home-side pieces of the board: the scenery switch with its signboards, the prop template lookup, and the
// lock of a house cell.
#include "BoardFixture.h"
#include "board/Environment.h"
#include "board/Props.h"
#include "board/PropsLoader.h"
#include "board/Signboard.h"
#include "board/templates/Scenery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Physics.h"

namespace Testing {
namespace {

using Mode = Game::Environment::Mode;

// Drives the scenery, the props loader and a grid cell through their public calls and reads the
// outcome back from the scene itself: children looked up by name, their own active flags, ray hits
// and task states. Messages logged on the way are read from the fixture's `lines`. Each test
// builds its pieces afresh, but inside a test the steps lean on one another, so a mode, a loaded
// name or a lock left by one step is the starting point of the next.
class HomePieces : public BoardFixture {};

TEST_F(HomePieces, TheSceneryShowsOneLookAtATimeAndEachSignboardOnItsOwn) {
    Game::Environment& environment = Game::Scenery::Create(Engine::SceneManager::Active());
    Engine::Transform& root = environment.Transform();
    // Find's result is dereferenced at once, so a name passed here must belong to an existing
    // child, hidden or not.
    auto shown = [&](const char* name) { return root.Find(name)->GameObject().ActiveSelf(); };
    // The game starts at home; the paper of a level and of the floor plan is laid when first shown, one sheet for both.
    EXPECT_EQ(environment.CurrentMode(), Mode::Home);
    EXPECT_TRUE(shown("Home"));
    EXPECT_EQ(root.Find("Game")->ChildCount(), 0);
    EXPECT_EQ(root.Find("FloorPlan")->ChildCount(), 0);
    // The order matters: FloorPlan and Game are both still empty here, so the loop shows each of
    // them for the first time, with a return to Home in between.
    for (auto [mode, name] : {std::pair{Mode::FloorPlan, "FloorPlan"}, {Mode::Home, "Home"}, {Mode::Game, "Game"}}) {
        environment.Setup(mode);
        for (const char* each : {"Game", "Home", "FloorPlan"})
            EXPECT_EQ(shown(each), std::string(each) == name) << each << " under " << name;
    }
    auto dots = [&](const char* look) {
        return root.Find(look)->Find("Dots")->GameObject().GetComponent<Engine::MeshRenderer>()->Mesh();
    };
    // Equal mesh handles prove that the two looks share one sheet; two sheets with the same dots
    // would fail.
    EXPECT_EQ(dots("Game"), dots("FloorPlan"));
    EXPECT_NE(root.Find("FloorPlan")->Find("Plot"), nullptr);
    // The loop ended on Game, so this is a repeated Setup of the same mode; laying the sheet again
    // would push the child count past 2.
    environment.Setup(Mode::Game);
    EXPECT_EQ(root.Find("Game")->ChildCount(), 2) << "a look is laid once";

    environment.Setup(Mode::Home);
    // The flags go to Signboard1 to Signboard4 in order, so the even numbers stand.
    environment.SetSignboard(false, true, false, true);
    Engine::Transform& home = *root.Find("Home");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(home.Find("Signboard" + std::to_string(k))->GameObject().ActiveSelf(), k % 2 == 0);
    // A tap from above finds the signboard, and only while it stands.
    Engine::Transform& second = *home.Find("Signboard2");
    // Starts ten units above the signboard and points straight down, so nothing else with a
    // collider may lie on that line: the first check would hit it instead, and the last would
    // still hit it.
    const Engine::Ray down{second.Position() + glm::vec3(0, 10, 0), {0, -1, 0}};
    const auto hit = Engine::Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit->collider->GameObject().GetComponent<Game::Signboard>(), nullptr);
    environment.SetSignboard(false, false, false, false);
    EXPECT_FALSE(Engine::Physics::Raycast(down));
}

TEST_F(HomePieces, PropTemplatesAreFoundByNameAndAMissingOneOnlyWarns) {
    Game::PropsLoader loader;
    // Registered under the loader's own address for the name, so the lookup meets it; Lamp gets no
    // template on purpose.
    Engine::Templates::Register(loader.Address("Sofa"),
                                [](Engine::GameObject& root) { root.AddComponent<Game::Props>(); });
    std::set<std::string> names{"Sofa", "Lamp"};
    Engine::Task<> batch = loader.Preload(names, {});
    // Checked without running a frame: the batch must finish within the call, and the missing Lamp
    // must not fail it.
    ASSERT_TRUE(batch.IsCompletedSuccessfully());
    EXPECT_EQ(loader.GetPrefab("Sofa").Address, "Assets/_Game/Scenes/Game/Props/Sofa.prefab");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Missing props prefab for Lamp"), 1) << "one warning, named";
    EXPECT_THROW(static_cast<void>(loader.GetPrefab("Lamp")), std::out_of_range);

    const auto warnings = lines.size();
    ASSERT_TRUE(loader.Preload(std::string("Sofa"), {}).IsCompletedSuccessfully());
    EXPECT_EQ(lines.size(), warnings) << "a loaded name is not looked up again";

    // Cancelled before the call, with a name not loaded so far, so the task has to end as
    // canceled.
    Engine::CancellationSource cancel;
    cancel.Cancel();
    EXPECT_TRUE(loader.Preload(std::string("Chair"), cancel.Token()).IsCanceled());

    loader.Dispose();
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
    try {
        static_cast<void>(loader.GetPrefab("Sofa"));
        ADD_FAILURE() << "a disposed name is gone";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No props prefab found for Sofa");
    }
}

TEST_F(HomePieces, AHouseCellShowsItsLockedGroundUntilItOpens) {
    Game::Grid& grid = MakeGrid(Plot(1, 1));
    Game::GridCell& cell = *grid.GetGridCell({0, 0});
    Engine::Transform& root = cell.Transform();
    auto shown = [&](const char* name) { return root.Find(name)->GameObject().ActiveSelf(); };
    EXPECT_FALSE(shown("LockFloor"));
    cell.SetLockForHome(true);
    EXPECT_TRUE(cell.IsLock());
    EXPECT_TRUE(shown("LockFloor"));
    EXPECT_FALSE(shown("Floor"));

    // No frame runs before the next three checks, so the lock and both floors must change inside
    // the call, ahead of the wait.
    Engine::Task<> opening = cell.PlayUnlockAsyncForHome({});
    EXPECT_FALSE(cell.IsLock());
    EXPECT_TRUE(shown("Floor"));
    EXPECT_FALSE(shown("LockFloor"));
    // The wait must still run after four frames and be over after six, which ties these counts to
    // the fixture's frame step.
    Frames(4);
    EXPECT_FALSE(opening.IsCompleted()) << "the burst plays for half a second";
    Frames(2);
    EXPECT_TRUE(opening.IsCompletedSuccessfully());

    // Locks the opened cell again so that the second run starts from a closed one.
    cell.SetLockForHome(true);
    Engine::CancellationSource cancel;
    Engine::Task<> cancelled = cell.PlayUnlockAsyncForHome(cancel.Token());
    cancel.Cancel();
    Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cell.IsLock()) << "the cell opens at once; only the wait is cut short";
}

} // namespace
} // namespace Testing
