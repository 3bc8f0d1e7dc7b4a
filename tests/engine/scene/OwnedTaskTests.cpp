#include "engine/async/Delay.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Waits for ever on its own destroy token and, as it unwinds, still touches its own members: under the
// sanitizers this fails if the scene frees a component before its tasks have ended.
class Waiter : public Component {
public:
    static inline int unwound = 0;
    int marker = 41;

protected:
    void Start() override { WaitForever(DestroyToken()).Forget(); }

private:
    Task<> WaitForever(CancellationToken token) {
        try {
            co_await Delay(1e9, token);
        } catch (const OperationCanceledError&) {
            unwound += ++marker - 41;
            throw;
        }
    }
};

TEST(OwnedTasks, EndBeforeTheirOwnerIsFreedWhenASceneLoadDestroysIt) {
    Waiter::unwound = 0;
    SceneManager::Register("A", [](Scene& scene) { scene.CreateObject("waiter").AddComponent<Waiter>(); });
    SceneManager::Register("B", [](Scene&) {});
    SceneManager::LoadNow("A");
    SceneManager::RunStart();
    SceneManager::LoadNow("B");
    EXPECT_EQ(Waiter::unwound, 1);
    EXPECT_EQ(Scheduler::WaitingCount(), 0);
    SceneManager::Shutdown();
}

TEST(OwnedTasks, EndBeforeTheirOwnerIsFreedWhenDestroyedInOnDestroyOfAnother) {
    struct Chain : Component {
        Ref<Engine::GameObject> next;
        void OnDestroy() override {
            if (next)
                next->Destroy();
        }
    };
    Waiter::unwound = 0;
    Scene scene("S");
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    second.AddComponent<Waiter>();
    first.AddComponent<Chain>().next = second;
    scene.RunStart();
    first.Destroy();
    scene.RunDestruction();
    EXPECT_EQ(Waiter::unwound, 1);
    EXPECT_TRUE(scene.Objects().empty());
}

} // namespace
