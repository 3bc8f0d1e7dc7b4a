/*
 * Checks the life cycle of scene objects, the maths of their transforms, the switch between scenes
 * and the building of templates. The life cycle tests build objects in the fixture's own scene,
 * step it frame by frame and compare what the components did, usually through one journal to which
 * recording components append in call order. That journal outlives a single test, so it has to be
 * cleared before a test relies on it. The scene manager and the templates are reached through
 * static calls, so the tests that use them clear them or shut them down before they finish.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "support/SceneFrame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Component;
using Engine::GameObject;

// Shared by all recorders, so its order is the order of calls across objects and not just within
// one.
std::vector<std::string> journal;

// Writes every callback it receives into the journal as "name:Callback".
class Recorder : public Component {
public:
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback) { journal.push_back(tag + ":" + callback); }
};

// Has no per-frame callbacks, so the scene never visits it.
class Passive : public Component {};

// GoogleTest constructs a new fixture for each test, so the scene starts empty, while the global
// journal has to be cleared by hand in SetUp.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void Frame() { Testing::RunSceneFrame(scene); }
    Engine::Scene scene{"Test"};
};

// Inside Wire the callbacks are held back. Once the build returns, both components get Awake, the
// one on the inactive object too, and only then does the active one get OnEnable. Start waits for
// the first frame, in which the hidden object adds nothing.
TEST_F(SceneTest, WiringAwakensEverythingFirstAndEnablesOnlyActiveObjects) {
    scene.Wire([&] {
        GameObject& a = scene.CreateObject("a");
        a.AddComponent<Recorder>("a");
        GameObject& hidden = scene.CreateObject("hidden", &a.Transform());
        // Switched off before the recorder is added, so the component never belongs to an active
        // object and still has to receive its Awake.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>("h");
        EXPECT_TRUE(journal.empty()) << "no callback may run before the build is wired";
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "h:Awake", "a:OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
}

// Switching off the parent leaves the child's own flag set and changes only its effective state.
// The journal proves two more things: the frame run while the parent is off adds no entry, and
// coming back brings OnEnable without a second Start.
TEST_F(SceneTest, InheritedActiveFlagDisablesAndReenablesChildren) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.Transform());
    child.AddComponent<Recorder>("c");
    // Uses up Awake, OnEnable and Start, so that the journal compared below holds only what the
    // switching causes.
    Frame();
    journal.clear();

    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frame();
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}));
}

// Destroying the root reaches down to the leaf. References and the cancellation token react within
// the call, while both objects stay in the scene's list until RunDestruction.
TEST_F(SceneTest, DestroyEmptiesRefsAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject& root = scene.CreateObject("root");
    GameObject& leaf = scene.CreateObject("leaf", &root.Transform());
    Recorder& recorder = leaf.AddComponent<Recorder>("leaf");
    Engine::Ref<GameObject> leafRef(leaf);
    Engine::Ref<Recorder> recorderRef(recorder);
    // Taken before the destruction, so that the same token can be asked afterwards whether it was
    // cancelled.
    Engine::CancellationToken token = recorder.DestroyToken();
    Frame();
    journal.clear();

    root.Destroy();
    EXPECT_FALSE(leafRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(scene.Objects().size(), 2u) << "memory lasts until the end of the frame";
    // The two phases are run by hand instead of through Frame. The update comes first to show that
    // a destroyed component is no longer visited: no "leaf:Update" may appear between OnDisable
    // and OnDestroy.
    scene.RunUpdate();
    scene.RunDestruction();
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf:OnDisable", "leaf:OnDestroy"}));
    EXPECT_TRUE(scene.Objects().empty());
}

// The component's memory must last until its own Update has returned, which is why freeing waits
// for the end of the frame. After that one frame the list is empty.
TEST_F(SceneTest, AComponentMayDestroyItsOwnObjectDuringUpdate) {
    struct SelfDestroying : Component {
        // Within the struct, GameObject() is the accessor inherited from Component and not the
        // type alias declared above.
        void Update() override { GameObject().Destroy(); }
    };
    scene.CreateObject("doomed").AddComponent<SelfDestroying>();
    Frame();
    EXPECT_TRUE(scene.Objects().empty());
}

// By default a search skips inactive objects, and passing true includes them. The search in
// children starts at the object itself: hidden has no children, yet its own component is found
// once inactive ones count.
TEST_F(SceneTest, FindsByTypeWithOrWithoutInactiveObjects) {
    scene.CreateObject("shown").AddComponent<Passive>();
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    Passive& inactive = hidden.AddComponent<Passive>();
    EXPECT_EQ(scene.FindObjectsOfType<Passive>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Passive>(true).size(), 2u);
    EXPECT_EQ(hidden.GetComponentInChildren<Passive>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Passive>(true), &inactive);
}

// An exception must not leave the frame or keep other objects from their Update. It shows up as
// exactly one more logged error.
TEST_F(SceneTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    scene.CreateObject("faulty").AddComponent<Faulty>();
    scene.CreateObject("fine").AddComponent<Recorder>("fine");
    // The counter is shared by the whole process and may already hold errors from earlier tests,
    // so only the difference is compared.
    const int errors = Engine::Log::ErrorCount();
    Frame();
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "fine:Update"), journal.end());
}

// The screen is switched off before its first frame, so the counter must stay at 0. One frame
// after it is switched on again the counter is 1, with nothing made up for the frame missed.
TEST_F(SceneTest, HiddenObjectsAreNotVisitedPerFrame) {
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    GameObject& screen = scene.CreateObject("screen");
    Counter& counter = screen.AddComponent<Counter>();
    for (int i = 0; i < 1000; ++i)
        scene.CreateObject("piece", &screen.Transform()).AddComponent<Passive>();
    screen.SetActive(false);
    Frame();
    EXPECT_EQ(counter.updates, 0);
    screen.SetActive(true);
    Frame();
    EXPECT_EQ(counter.updates, 1);
}

// Yaws of parent and child add up and read back in the range from 0 up to but not including 360.
// The comparison is exact, so quarter turns may not pick up rounding errors.
TEST(Transform, QuarterTurnsReadBackExactlyAndYawTurnsClockwiseFromAbove) {
    Engine::Scene scene("T");
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.Transform());
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f + 90.0f, -90.0f}) {
        parent.Transform().SetLocalEulerAngles({0, yaw, 0});
        child.Transform().SetLocalEulerAngles({0, 90, 0});
        // Wraps the sum into that range: a parent yaw of 450 gives 540 and so 180, 270 gives 360
        // and so 0, and -90 gives 0.
        const float expected = std::fmod(std::fmod(yaw + 90.0f, 360.0f) + 360.0f, 360.0f);
        EXPECT_EQ(child.Transform().EulerAngles().y, expected) << "parent yaw " << yaw;
    }
    parent.Transform().SetLocalEulerAngles({0, 90, 0});
    const glm::vec3 forward = parent.Transform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-6) << "+z turns towards +x";
    EXPECT_NEAR(forward.z, 0, 1e-6);
}

// Moving b under a turned parent must leave its world position alone, so the local position has to
// be computed anew from the parent's pose.
TEST(Transform, ReparentingKeepsTheWorldPoseAndChildrenKeepTheirOrder) {
    Engine::Scene scene("T");
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    a.Transform().SetPosition({3, 0, 2});
    a.Transform().SetLocalEulerAngles({0, 90, 0});
    b.Transform().SetPosition({4, 1, 2});
    b.Transform().SetParent(&a.Transform());
    EXPECT_NEAR(glm::distance(b.Transform().Position(), glm::vec3(4, 1, 2)), 0, 1e-5);
    // The world offset from a to b is (1, 1, 0). With a turned by 90 degrees its local +z points
    // along world +x, so the offset becomes (0, 1, 1) in local terms.
    EXPECT_NEAR(glm::distance(b.Transform().LocalPosition(), glm::vec3(0, 1, 1)), 0, 1e-5);

    GameObject& c = scene.CreateObject("c", &a.Transform());
    // Created after b was attached, c has to be moved ahead of it, and b must still be found by
    // name afterwards.
    c.Transform().SetSiblingIndex(0);
    EXPECT_EQ(&a.Transform().Child(0), &c.Transform());
    EXPECT_EQ(a.Transform().Find("b"), &b.Transform());
}

// LoadNow switches at once, while Load only asks for a switch that RunEndOfFrame carries out. The
// journal then tells the two objects apart: local was destroyed with its scene and keeper was not.
TEST(SceneManager, LoadingReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
    // This test has no fixture, so it must drop the entries of earlier tests itself.
    journal.clear();
    Engine::SceneManager::Register("First", [](Engine::Scene& scene) {
        scene.CreateObject("keeper").AddComponent<Recorder>("keeper");
        scene.CreateObject("local").AddComponent<Recorder>("local");
    });
    Engine::SceneManager::Register("Second", [](Engine::Scene& scene) { scene.CreateObject("second"); });
    Engine::SceneManager::LoadNow("First");
    // Roots are expected in order of creation, which makes the front one the keeper.
    GameObject* keeper = Engine::SceneManager::Active().Roots().front();
    keeper->DontDestroyOnLoad();
    Engine::SceneManager::Load("Second");
    EXPECT_EQ(Engine::SceneManager::Active().Name(), "First") << "loading waits for the end of the frame";
    Engine::SceneManager::RunEndOfFrame();
    EXPECT_EQ(Engine::SceneManager::Active().Name(), "Second");
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "local:OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper:OnDestroy"), journal.end());
    // Shutting down ends the survivors too, so even a search that includes inactive objects finds
    // no recorder.
    Engine::SceneManager::Shutdown();
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Recorder>(true), nullptr);
}

// The builder adds the component before it creates the child, so Awake can see the child only if
// it waits until the builder has returned. The instance takes its name from the file name without
// folder and extension, and an unknown address yields an empty reference.
TEST(Templates, AnInstanceIsAwakenedOnlyOnceWhollyBuilt) {
    struct Wiring : Component {
        // Stays false if Awake runs too early and also if it does not run at all, so one check
        // covers both.
        bool sawChild = false;
        void Awake() override { sawChild = Transform().Find("child") != nullptr; }
    };
    Engine::Templates::Register("Assets/_Game/Thing.prefab", [](GameObject& root) {
        root.AddComponent<Wiring>();
        root.Scene().CreateObject("child", &root.Transform());
    });
    Engine::Ref<GameObject> thing = Engine::Templates::Instantiate("Assets/_Game/Thing.prefab");
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->Name(), "Thing");
    EXPECT_TRUE(thing->GetComponent<Wiring>()->sawChild);
    EXPECT_FALSE(Engine::Templates::Instantiate("Assets/_Game/Missing.prefab"));
    Engine::Templates::Clear();
    Engine::SceneManager::Shutdown();
}

// Registrars are run by the first lookup and then dropped, so later lookups find the templates
// without running them again. The registrar captures a local counter by reference, so none may be
// left waiting when the test ends.
TEST(Templates, ALaterRegistrarRunsOnceOnTheFirstLookupAndNotAfterAClear) {
    int runs = 0;
    const auto registrar = [&runs] {
        ++runs;
        Engine::Templates::Register("Assets/Late.prefab", [](GameObject&) {});
        // A registrar may add another: it runs before the lookup answers too.
        Engine::Templates::RegisterLater(
            [] { Engine::Templates::Register("Assets/Later.prefab", [](GameObject&) {}); });
    };
    Engine::Templates::RegisterLater(registrar);
    EXPECT_EQ(runs, 0) << "nothing is listed before it is looked up";
    EXPECT_TRUE(Engine::Templates::Exists("Assets/Late.prefab"));
    EXPECT_TRUE(Engine::Templates::Exists("Assets/Later.prefab"));
    EXPECT_TRUE(Engine::Templates::Exists("Assets/Late.prefab"));
    EXPECT_EQ(runs, 1);

    // Removes the templates of the first half. Otherwise the last lookup would find the old entry
    // and prove nothing about the registrar that was dropped.
    Engine::Templates::Clear();
    Engine::Templates::RegisterLater(registrar);
    Engine::Templates::Clear();
    EXPECT_FALSE(Engine::Templates::Exists("Assets/Late.prefab")) << "a clear forgets the registrars not yet run";
    EXPECT_EQ(runs, 1);
}

} // namespace
