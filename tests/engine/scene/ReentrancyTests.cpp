// The scene under callbacks that change it: each case is one ordinary line of game code inside a callback.
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/SceneFrame.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Ref;

// Counts the components alive and the callbacks they got, so a double free or a lost OnDestroy shows.
struct Counted : Component {
    // Shared by Counted and the types derived from it, so one set of numbers covers a whole test;
    // SetUp puts them back to zero.
    static inline int live = 0;
    static inline int awakes = 0;
    static inline int destroys = 0;
    Counted() { ++live; }
    ~Counted() override { --live; }
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

class Reentrancy : public ::testing::Test {
protected:
    void SetUp() override {
        Counted::live = Counted::awakes = Counted::destroys = 0;
        // The tap captures this fixture, so TearDown has to remove it before the fixture is gone.
        // The line is copied into errors because a view need not outlive the call.
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // Clearing comes before the count, since a component still held by the scene is not a
        // leak.
        scene.Clear();
        EXPECT_EQ(Counted::live, 0) << "a component outlived its scene";
        Engine::Log::SetTap(nullptr);
        Engine::Log::ResetErrorCount();
    }
    void Frame() { Testing::RunSceneFrame(scene); }
    Engine::Scene scene{"Test"};
    std::vector<std::string> errors;
};

// Case 1: an OnDisable that destroys what is being destroyed.
TEST_F(Reentrancy, OnDisableThatDestroysItsObjectOrItselfFreesOnceAndEndsOnce) {
    struct KillsObject : Counted {
        // Runs while the object is already being destroyed, so Destroy is entered a second time
        // from inside itself.
        void OnDisable() override { GameObject().Destroy(); }
    };
    struct KillsSelf : Counted {
        void OnDisable() override { Engine::Destroy(*this); }
    };
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<KillsObject>();
    scene.CreateObject("child", &a.Transform()).AddComponent<KillsObject>();
    GameObject& b = scene.CreateObject("b");
    b.AddComponent<KillsSelf>();
    GameObject& c = scene.CreateObject("c");
    KillsSelf& alone = c.AddComponent<KillsSelf>();
    Frame();
    a.Destroy();
    b.Destroy();
    Engine::Destroy(alone);
    scene.RunDestruction();
    // One OnDestroy for a, one for its child, one for b and one for the component of c; c itself
    // stays because just its component was destroyed.
    EXPECT_EQ(Counted::destroys, 4);
    EXPECT_EQ(Counted::live, 0);
    ASSERT_EQ(scene.Objects().size(), 1u);
    EXPECT_EQ(scene.Objects()[0]->Name(), "c");
}

// Case 2: OnEnable that adds components or creates children while the scene walks those lists.
TEST_F(Reentrancy, OnEnableThatAddsComponentsOrChildrenLeavesEveryOneEnabled) {
    struct Grows : Counted {
        void OnEnable() override {
            if (GameObject().Components().size() < 12)
                for (int i = 0; i < 4; ++i)
                    GameObject().AddComponent<Counted>();
        }
    };
    struct Spawns : Counted {
        void OnEnable() override {
            Engine::Transform* parent = Transform().Parent();
            for (int i = 0; i < 4 && parent->Children().size() < 12; ++i)
                GameObject().Scene().CreateObject("sibling", parent).AddComponent<Counted>();
        }
    };
    GameObject& root = scene.CreateObject("root");
    // Inactive from the start, so the OnEnable calls wait for SetActive(true) below, which makes
    // them while it walks the lists that they lengthen.
    root.SetActive(false);
    root.AddComponent<Grows>();
    root.AddComponent<Counted>(); // walked after the list has moved
    scene.CreateObject("spawner", &root.Transform()).AddComponent<Spawns>();
    scene.CreateObject("last", &root.Transform()).AddComponent<Counted>();
    root.SetActive(true);
    // Two components added here plus four from Grows; the children likewise are spawner, last and
    // four siblings.
    EXPECT_EQ(root.Components().size(), 6u);
    EXPECT_EQ(root.Transform().Children().size(), 6u);
    for (auto* component : root.GetComponentsInChildren<Counted>())
        EXPECT_TRUE(component->IsActiveAndEnabled());
}

// Case 3: keeping an object that was destroyed this frame.
TEST_F(Reentrancy, KeepingAnObjectDestroyedThisFrameKeepsNothingAndSparesTheOthers) {
    Engine::SceneManager::Register("Empty", [](Engine::Scene&) {});
    Engine::SceneManager::LoadNow("Empty");
    Engine::Scene& active = Engine::SceneManager::Active();
    GameObject& doomed = active.CreateObject("doomed");
    doomed.AddComponent<Counted>();
    GameObject& bystander = active.CreateObject("bystander");
    bystander.AddComponent<Counted>();
    const Ref<GameObject> kept = bystander;
    doomed.Destroy();
    // The call falls between Destroy, which marks the object, and RunEndOfFrame, which frees it;
    // it must not carry the object over to the persistent scene.
    doomed.DontDestroyOnLoad();
    Engine::SceneManager::RunEndOfFrame();
    EXPECT_TRUE(kept) << "another object of the scene was freed in its place";
    EXPECT_EQ(Counted::destroys, 1);
    EXPECT_EQ(Counted::live, 1);
    EXPECT_TRUE(Engine::SceneManager::Persistent().Objects().empty());
    // This scene belongs to the manager and not to the fixture, so TearDown's Clear would not free
    // bystander.
    Engine::SceneManager::Shutdown();
    EXPECT_EQ(Counted::live, 0);
}

// Case 6: a component switched off and on inside its own Update or LateUpdate.
TEST_F(Reentrancy, AComponentToggledInsideItsUpdateRunsOncePerFrame) {
    struct Toggles : Component {
        int updates = 0, lateUpdates = 0;
        // Ends with the component enabled as before, but changes its state twice while the scene
        // is calling it. A count above the frame number would mean it ran again in the same frame,
        // one below that it was lost.
        void Toggle() {
            SetEnabled(false);
            SetEnabled(true);
        }
        void Update() override {
            ++updates;
            Toggle();
        }
        void LateUpdate() override {
            ++lateUpdates;
            Toggle();
        }
    };
    Toggles& toggles = scene.CreateObject("t").AddComponent<Toggles>();
    scene.CreateObject("other").AddComponent<Toggles>();
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(toggles.updates, frame);
        EXPECT_EQ(toggles.lateUpdates, frame);
    }
}

// Case 8: adding to an object that is already destroyed.
TEST_F(Reentrancy, AComponentAddedToADestroyedObjectIsBornDestroyed) {
    GameObject& object = scene.CreateObject("gone");
    object.Destroy();
    Counted& late = object.AddComponent<Counted>();
    // The reference is good until RunDestruction frees the component, so the checks made through
    // it come first.
    EXPECT_FALSE(late.IsAlive());
    EXPECT_TRUE(late.DestroyToken().IsCancellationRequested());
    EXPECT_EQ(object.GetComponent<Counted>(), nullptr);
    scene.RunDestruction();
    EXPECT_EQ(Counted::awakes, 0) << "a component that never lived gets neither Awake nor OnDestroy";
    EXPECT_EQ(Counted::destroys, 0);
    EXPECT_EQ(Counted::live, 0);
}

// Case 13: a build that throws halfway.
TEST_F(Reentrancy, ABuildThatThrowsIsLoggedAndLeavesNothingForTheNextBuildToWake) {
    GameObject& existing = scene.CreateObject("existing");
    scene.Wire([&] {
        // The throw leaves a new object with a component and a new component on an old object,
        // neither of them awake. Both have to be undone, or the next Wire would call their Awake.
        scene.CreateObject("half").AddComponent<Counted>();
        existing.AddComponent<Counted>();
        throw std::runtime_error("broken template");
    });
    EXPECT_EQ(errors.size(), 1u);
    scene.Wire([&] { scene.CreateObject("next"); });
    EXPECT_EQ(Counted::awakes, 0) << "the next build woke the broken one";
    scene.RunDestruction();
    EXPECT_EQ(Counted::live, 0);
    // The two are existing and next; half is gone together with its component.
    ASSERT_EQ(scene.Objects().size(), 2u);
    EXPECT_TRUE(existing.Components().empty());
}

// Clearing a scene whose OnDestroy makes new objects still leaves it empty.
TEST_F(Reentrancy, ClearingLeavesNoObjectThatAnOnDestroyCreated) {
    struct Respawns : Counted {
        void OnDestroy() override {
            // This override replaces the counting one, so that is called by name; without it
            // destroys would stay at 0 and the respawning would not end.
            Counted::OnDestroy();
            // The first two calls find 1 and 2 and create a successor, the third finds 3 and
            // stops, so Clear has to go on past the objects it began with.
            if (Counted::destroys < 3)
                GameObject().Scene().CreateObject("again").AddComponent<Respawns>();
        }
    };
    scene.CreateObject("first").AddComponent<Respawns>();
    scene.Clear();
    EXPECT_TRUE(scene.Objects().empty());
    EXPECT_EQ(Counted::live, 0);
}

} // namespace
