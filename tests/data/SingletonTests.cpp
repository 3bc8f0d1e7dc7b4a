#include "data/singleton/PersistentSingletonComponent.h"
#include "data/singleton/Singleton.h"
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Game {
class Sound : public SingletonComponent<Sound> {};
class Keeper : public PersistentSingletonComponent<Keeper> {};
class Progress : public Singleton<Progress> {
public:
    int made = ++count;
    static inline int count = 0;
    static void Reset() { ResetInstance(); }
};
} // namespace Game

namespace {

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Shutdown();
        Engine::SceneManager::Register("Empty", [](Engine::Scene&) {});
        Engine::SceneManager::Register("Holder", [](Engine::Scene& scene) {
            scene.Wire([&] {
                Engine::GameObject& hidden = scene.CreateObject("Hidden");
                hidden.AddComponent<Game::Sound>();
                hidden.SetActive(false);
            });
        });
        Engine::Log::SetTap([this](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        Engine::Log::SetTap(nullptr);
        Engine::SceneManager::Shutdown();
    }
    std::vector<std::string> lines;
};

TEST_F(Singletons, ASceneSingletonIsFoundOnInactiveObjectsAndLookedForAgainOnceGone) {
    Engine::SceneManager::LoadNow("Holder");
    Game::Sound* found = Game::Sound::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Game::Sound::Instance(), found);
    Engine::SceneManager::LoadNow("Empty");
    EXPECT_EQ(Game::Sound::Instance(), nullptr);
    EXPECT_EQ(Game::Sound::Instance(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>(2, "Game::Sound is not found")));
}

TEST_F(Singletons, APersistentSingletonIsMadeOnceAndSurvivesSceneLoads) {
    Engine::SceneManager::LoadNow("Empty");
    Game::Keeper& keeper = Game::Keeper::Instance();
    EXPECT_EQ(keeper.GameObject().Name(), "Keeper");
    Engine::SceneManager::LoadNow("Holder");
    EXPECT_EQ(&Game::Keeper::Instance(), &keeper);
    EXPECT_TRUE(keeper.IsAlive());
}

TEST_F(Singletons, APlainSingletonIsMadeOnFirstUseAndAgainAfterAReset) {
    const int first = Game::Progress::Instance().made;
    EXPECT_EQ(Game::Progress::Instance().made, first);
    Game::Progress::Reset();
    EXPECT_EQ(Game::Progress::Instance().made, first + 1);
}

} // namespace
