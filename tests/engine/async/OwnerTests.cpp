/*
 * Ties coroutines and a tween to a scene component and destroys that component from inside one of
 * its own tasks. The tasks receive the component's destroy token and the tween is linked to it, so
 * all of them must stop once it is destroyed. The object's memory goes only at the end of the
 * frame, which lets the test check the unwinding before that step.
 */
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/Tweens.h"
#include "engine/async/Yield.h"
#include "engine/scene/SceneManager.h"
#include "support/AsyncFixture.h"

namespace {

using Engine::CancellationToken;
using Engine::Task;
using Testing::Alive;

class Owners : public Testing::AsyncFixture {
protected:
    void TearDown() override {
        Engine::SceneManager::Shutdown();
        AsyncFixture::TearDown();
    }
    // Frame() leaves out the end-of-frame step that frees destroyed objects, so a test can also
    // call the two apart and look in between.
    void EndFrame() {
        Frame();
        Engine::SceneManager::RunEndOfFrame();
    }
};

struct Blinker : Engine::Component {
    float value = 0;
    // Counts the loops that were unwound by cancellation.
    int ended = 0;

    // Runs until its owner goes; the token is the component's own.
    static Task<> Loop(Blinker* self, CancellationToken token) {
        Alive alive;
        try {
            for (;;)
                co_await Engine::Delay(0.05, token);
        } catch (const Engine::OperationCanceledError&) {
            // Writes through self, so the unwinding has to happen while the component's memory
            // still exists. Throwing on lets the task end as cancelled.
            ++self->ended;
            throw;
        }
    }
    // Destroys its own component, then waits: the wait ends at once.
    static Task<> DestroySelfAfter(Blinker* self, CancellationToken token, int frames) {
        Alive alive;
        co_await Engine::DelayFrames(frames, token);
        // Fires the token this very task holds, so the Yield below throws instead of coming back.
        Engine::Destroy(*self);
        co_await Engine::Yield(token);
        ADD_FAILURE() << "ran past its owner";
    }
};

Blinker& MakeBlinker() {
    Engine::Scene& scene = Engine::SceneManager::Active();
    Blinker* made = nullptr;
    // The pointer is used right after this call, so the function has to run inside Wire().
    scene.Wire([&] { made = &scene.CreateObject("Blinker").AddComponent<Blinker>(); });
    return *made;
}

TEST_F(Owners, DestroyingTheOwnerEndsItsTasksAndTweensAlsoFromInsideOne) {
    Blinker& blinker = MakeBlinker();
    Blinker::Loop(&blinker, blinker.DestroyToken()).Forget();
    Blinker::Loop(&blinker, blinker.DestroyToken()).Forget();
    Blinker::DestroySelfAfter(&blinker, blinker.DestroyToken(), 2).Forget();
    bool killedWithCallbacks = false;
    Engine::Tweens::To<float>([&] { return blinker.value; }, [&](float v) { blinker.value = v; }, 1.0f, 10.0f)
        .SetLink(blinker)
        .OnKill([&] { killedWithCallbacks = true; });
    EXPECT_EQ(Alive::count, 3);
    EndFrame();
    EXPECT_EQ(Alive::count, 3);
    // The second frame's self-destruction ends all three before the object's memory goes at the end of the frame.
    Frame();
    EXPECT_EQ(Alive::count, 0);
    // Only the two loops count themselves; the task that destroyed the component does not.
    EXPECT_EQ(blinker.ended, 2);
    Engine::SceneManager::RunEndOfFrame();
    Frame();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(killedWithCallbacks) << "a tween that dies with its owner calls nothing";
    EXPECT_TRUE(errors.empty());
}

} // namespace
