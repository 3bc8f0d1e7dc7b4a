/*
 * Checks when singletons are made, found and lost, for three kinds of base class. A scene
 * singleton is looked up in the loaded scene or built by a registered maker, a persistent one
 * outlives scene loads, and a plain one lives until it is reset. The fixture registers an empty
 * scene and one with a hidden Sound, and collects log lines so that failed lookups can be counted.
 * The scene manager is global, so it is shut down both before and after a test.
 */
#include "data/singleton/PersistentSingletonComponent.h"
#include "data/singleton/Singleton.h"
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class Sound : public SingletonComponent<Sound> {};
class Music : public SingletonComponent<Music> {};
class Keeper : public PersistentSingletonComponent<Keeper> {};
class Progress : public Singleton<Progress> {
public:
    // Numbers the instances: count is static and outlives a reset, so a newly made object shows a
    // higher number.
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
        // The tap captures this fixture, so TearDown has to remove it before the fixture goes.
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
    // Two misses give two lines: a failed lookup is tried and logged again, and the finds before
    // it logged nothing.
    EXPECT_EQ(lines, (std::vector<std::string>(2, "Game::Sound is not found")));
}

// Asked for again while its maker runs, and another one made inside it: each is made once.
TEST_F(Singletons, AComponentPutOffIsMadeOnceOnFirstUseEvenWhenAskedForWhileItIsMade) {
    Engine::SceneManager::LoadNow("Empty");
    Engine::Scene& scene = Engine::SceneManager::Active();
    int sounds = 0, musics = 0;
    Game::Music::BuildOnFirstUse([&] {
        ++musics;
        return &scene.CreateObject("Music").AddComponent<Game::Music>();
    });
    // This maker runs first and asks for Music inside, so one build is nested in the other; the
    // counters check that neither ran twice.
    Game::Sound::BuildOnFirstUse([&] {
        ++sounds;
        EXPECT_EQ(Game::Sound::Instance(), nullptr) << "not yet there, and not made a second time";
        Game::Music* music = Game::Music::Instance();
        EXPECT_EQ(Game::Music::Instance(), music);
        return &scene.CreateObject("Sound").AddComponent<Game::Sound>();
    });
    EXPECT_TRUE(scene.Objects().empty()) << "nothing made before it is asked for";
    Game::Sound* sound = Game::Sound::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(Game::Sound::Instance(), sound);
    EXPECT_EQ(Game::Music::Instance(), Engine::SceneManager::FindObjectOfType<Game::Music>());
    EXPECT_EQ(std::pair(sounds, musics), std::pair(1, 1));
    EXPECT_EQ(scene.Objects().size(), 2U);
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
    // Later numbers are compared with this one and not with 1, since count is shared by the whole
    // process.
    const int first = Game::Progress::Instance().made;
    EXPECT_EQ(Game::Progress::Instance().made, first);
    Game::Progress::Reset();
    EXPECT_EQ(Game::Progress::Instance().made, first + 1);
}

} // namespace
