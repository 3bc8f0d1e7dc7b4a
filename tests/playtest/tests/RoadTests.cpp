// The test player on the shipped road: the real game booted in-process from a data folder, played by pointer alone
// through the first levels, their results and the gift, and read back after a restart through the game's savers.
#include "data/save/SavaDataInitializer.h"
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "platform/DataFolder.h"
#include "playtest/driver/Commands.h"
#include "support/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Rooms of the first three levels' stages, decoys included: what their plain result rewards pay.
constexpr int RoomsOfLevelOne = 3;
constexpr int RoomsOfLevelsOneToThree = 3 + (4 + 5 + 6) + (6 + 7 + 8);
constexpr int GiftCoins = 60;

class Road : public ::testing::Test {
protected:
    void SetUp() override {
        options.dataDir = FreshFolder("playtest-road");
        options.assets = ShippedAssets();
    }
    void TearDown() override { fs::remove_all(options.dataDir); }

    static int Tapped(const Playtest::LevelsOutcome& outcome, const std::string& button) {
        return static_cast<int>(std::count_if(outcome.tapped.begin(), outcome.tapped.end(),
                                              [&](const std::string& t) { return t.starts_with(button + " "); }));
    }
    static std::string Problems(const Playtest::LevelsOutcome& outcome) {
        std::string all;
        for (const std::string& problem : outcome.problems)
            all += problem + "\n";
        return all;
    }

    Playtest::SessionOptions options;
};

TEST_F(Road, ClearsTheFirstThreeLevelsFromAFreshFolderAndARestartFindsLevelFourAndTheirCoins) {
    const Playtest::LevelsOutcome played = Playtest::PlayLevels(options, 3);
    ASSERT_TRUE(played.ok) << Problems(played);
    EXPECT_EQ(played.fromLevel, 1);
    EXPECT_EQ(played.level, 4);
    EXPECT_EQ(played.coins, RoomsOfLevelsOneToThree);
    EXPECT_EQ(Tapped(played, "UIResult/Next"), 3) << "one plain result a level";
    EXPECT_EQ(Tapped(played, "UIReviewDialog/RateNow"), 1) << "the rating after level 3";
    EXPECT_EQ(Tapped(played, "UIThanks/Ok"), 1);

    const Playtest::LevelsOutcome restarted = Playtest::PlayLevels(options, 0);
    ASSERT_TRUE(restarted.ok) << Problems(restarted);
    EXPECT_EQ(restarted.fromLevel, 4);
    EXPECT_EQ(restarted.coins, RoomsOfLevelsOneToThree);
}

TEST_F(Road, TheSecondResultScreenAndTheGiftArePlayedThrough) {
    // A folder one level short of the gift, where the remote configuration asks for the second result screen.
    std::ofstream(options.dataDir / "remote-config.json") << R"({"rsltreward2":"1"})";
    // Written through the game's own saver, started afresh on this folder as a start of the game would.
    Platform::DataFolder::Set(options.dataDir);
    Game::SaveData::SaveData::RuntimeInitializeOnLoad();
    Game::SaveData::SavaDataInitializer::Initialize();
    Game::SaveData::GiftProgressDataSaver::ResetInstance();
    auto& gift = Game::SaveData::GiftProgressDataSaver::Instance();
    gift.Data().Progress = 9;
    gift.Save();
    Platform::DataFolder::Set(std::nullopt);

    const Playtest::LevelsOutcome played = Playtest::PlayLevels(options, 1);
    ASSERT_TRUE(played.ok) << Problems(played);
    EXPECT_EQ(Tapped(played, "UIResultGift/Claim"), 1) << ::testing::PrintToString(played.tapped);
    EXPECT_EQ(Tapped(played, "UIResult/Next"), 0) << "the second screen, not the first";
    EXPECT_EQ(played.coins, RoomsOfLevelOne + GiftCoins);
}

TEST_F(Road, EveryTextOfTheFirstLevelIsThereInEachLanguage) {
    for (const char* language : {"ja", "zh", "zh_TW", "ko", "de", "fr", "ru", "pt", "it", "es"}) {
        SCOPED_TRACE(language);
        options.language = language;
        const Playtest::LevelsOutcome played = Playtest::PlayLevels(options, 1);
        EXPECT_TRUE(played.ok) << Problems(played);
        TearDown();
        SetUp();
    }
}

TEST_F(Road, AMissingStageFailsTheRunNamingTheFileTheStateAndTheScreen) {
    const fs::path assets = options.dataDir.parent_path() / (options.dataDir.filename().string() + "-assets");
    fs::copy(*options.assets, assets, fs::copy_options::recursive);
    fs::remove(assets / "Levels" / "Stages" / "1-1.bytes");
    options.assets = assets;
    const Playtest::LevelsOutcome played = Playtest::PlayLevels(options, 1);
    fs::remove_all(assets);
    EXPECT_FALSE(played.ok);
    ASSERT_FALSE(played.problems.empty());
    const std::string& first = played.problems.front();
    EXPECT_NE(first.find("1-1"), std::string::npos) << first;
    EXPECT_NE(first.find("state LoadLevel"), std::string::npos) << first;
    EXPECT_NE(first.find("screen "), std::string::npos) << first;
    EXPECT_EQ(played.level, 1) << "nothing was saved";
}

} // namespace
} // namespace Testing
