/*
 * Checks the sound manager through its log: the table has no clips, and a played effect is known
 * by its "Audio:" line. Requests made between frames are gathered and sound when the scene's
 * passes are run by hand.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "services/sound/SoundEffectManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class SoundEffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetTap([this](Engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        manager = &scene.CreateObject("sound").AddComponent<SoundEffectManager>();
        // The table holds "fit" twice, once with the default volume and once with 0.1, so the
        // logged volume tells which row was used.
        manager->SetSettings(SoundEffectSettings(
            {{"fit", nullptr}, {"coin", nullptr, 0.5f}, {"click", nullptr}, {"fit", nullptr, 0.1f}}));
    }
    // The tap captures this fixture, so it must go before the fixture is destroyed.
    void TearDown() override { Engine::Log::SetTap(nullptr); }
    void Frame() {
        scene.RunStart();
        scene.RunUpdate();
        scene.RunLateUpdate();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        for (const std::string& line : log)
            if (line.starts_with("Audio:"))
                played.push_back(line);
        return played;
    }

    Engine::Scene scene{"Sound"};
    SoundEffectManager* manager = nullptr; // owned by the scene
    std::vector<std::string> log;
};

TEST_F(SoundEffectManagerTest, EachEffectSoundsOncePerFrameInTheOrderOfFirstRequests) {
    manager->PlayOneShot("coin");
    manager->PlayOneShot("fit");
    manager->PlayOneShot("fit");
    manager->PlayOneShot("click");
    manager->PlayOneShot("fit");
    // Five requests give three sounds; "fit" keeps the place of its first request, between the
    // other two.
    Frame();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"Audio:coin, volume:0.5", "Audio:fit, volume:1", "Audio:click, volume:1"}))
        << "the first row of a name wins";
    log.clear();
    Frame();
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundEffectManagerTest, UnknownNamesWarnAndAMissingTableIsSilent) {
    manager->PlayOneShot("boom");
    // The warning comes with the request itself, before any frame has run.
    EXPECT_EQ(log, std::vector<std::string>{"Not found sound effect:boom"});
    manager->SetSettings(std::nullopt);
    manager->PlayOneShot("boom");
    manager->PlayBgm("music");
    Frame();
    // Still the one warning from before: without a table neither an effect nor music adds a line.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SoundEffectManagerTest, AnAudioAdMutesBothAndItsEndGivesBackThePlayersChoice) {
    manager->SetOneShotMute(true);
    EXPECT_TRUE(manager->IsOneShotMuted());
    EXPECT_FALSE(manager->IsMusicMuted());
    manager->SetMuteForAds(true);
    // A choice made during the ad is remembered but takes effect only when the ad ends.
    manager->SetMusicMute(false);
    EXPECT_TRUE(manager->IsMusicMuted()) << "the ad holds the mute";
    manager->SetMuteForAds(false);
    EXPECT_TRUE(manager->IsOneShotMuted()) << "sound stays off as the player chose";
    EXPECT_FALSE(manager->IsMusicMuted());
}

} // namespace
