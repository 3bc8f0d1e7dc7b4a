/*
 * Starts the game scene alone on a headless host, without the launcher's other scenes, steps ten
 * frames, and checks that closing the window ends the loop with no error logged.
 */
#include "app/GameScene.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

TEST(GameScene, BootsWithoutAWindowAndClosesCleanly) {
    // The error count belongs to the log, not to this test, so earlier errors must be dropped
    // first.
    Engine::Log::ResetErrorCount();
    Engine::HeadlessHost host;
    Engine::Runtime runtime(host, {});
    Game::GameScene::Register();
    runtime.Start(Game::GameScene::Name);
    EXPECT_EQ(Engine::SceneManager::Active().Name(), Game::GameScene::Name);
    runtime.RunFrames(10);
    host.CloseWindow();
    runtime.Run();
    EXPECT_FALSE(runtime.IsRunning());
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

} // namespace
