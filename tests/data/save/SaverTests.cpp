/*
 * Exercises the saver objects that sit above SaveData and keep one record of each type in memory.
 * Data() hands out that shared record for changing, Save() writes it, and ResetInstance() drops it
 * so that the next access reads the disk again. Unlike SaveData itself, savers report failed
 * writes as warnings and do not throw.
 */
#include "data/save/FaultyFiles.h"
#include "data/save/SaveFixture.h"
#include "data/save/Savers.h"

#include <fstream>

namespace {

using namespace Game::SaveData;

class SaverTest : public SaveTest::SaveFixture {};

TEST_F(SaverTest, AnEmptyStoreGivesEachRecordsDefaultsAndWritesNothing) {
    const PlayerData& player = PlayerDataSaver::Instance().Data();
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.HintNum + player.TimeBoosterNum + player.PaintNum, 3);
    EXPECT_FALSE(player.NoAds);
    EXPECT_EQ(GemDataSaver::Instance().Data().Gem, 1000);
    EXPECT_EQ(CoinDataSaver::Instance().Data().Coin, 0);
    const MyHouseData& house = MyHouseDataSaver::Instance().Data();
    EXPECT_EQ(house.UnlockPropertyIDs, std::vector<std::int32_t>{1});
    EXPECT_TRUE(house.BlockData.empty() && house.UnlockBlockIDs.empty() && house.ExpandedBlockDataList.empty());
    // Reading defaults must not write them out.
    EXPECT_TRUE(FilesInSaveFolder().empty());
}

TEST_F(SaverTest, ChangesAreSharedSavedUnderTheClassNameAndDeletedToDefaults) {
    CoinDataSaver::Instance().Data().Coin = 70;
    CoinDataSaver::Instance().Save();
    EXPECT_TRUE(std::filesystem::exists(SaveData::GetFilePath("CoinData")));
    // Without this the check below would only see the value still in memory.
    CoinDataSaver::ResetInstance();
    EXPECT_EQ(CoinDataSaver::Instance().Data().Coin, 70);

    CoinDataSaver::Instance().Delete();
    EXPECT_FALSE(CoinDataSaver::Instance().Exists());
    EXPECT_EQ(CoinDataSaver::Instance().Data().Coin, 0);
}

TEST_F(SaverTest, FailedWritesAndDeletesWarnAndKeepTheRecordInMemory) {
    CoinDataSaver::Instance().Data().Coin = 5;
    CoinDataSaver::Instance().Save();
    auto files = std::make_shared<SaveTest::FaultyFiles>();
    // Fails from the first step, so neither the save nor the delete can touch the disk.
    files->failFrom = 1;
    SaveData::SetFiles(files);
    CoinDataSaver::Instance().Data().Coin = 6;
    CoinDataSaver::Instance().Save();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Save failed.IOException"));
    CoinDataSaver::Instance().Delete();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Delete failed.IOException"));
    // 6 is the unsaved change; 5 would mean a reload from disk and 0 a reset to defaults.
    EXPECT_EQ(CoinDataSaver::Instance().Data().Coin, 6);
}

TEST_F(SaverTest, SavingOverADamagedFileWritesTheDefaultsWithTheChange) {
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveData::GetFilePath("GemData")) << "garbage that is not a save";
    GemDataSaver::Instance().Data().Gem += 5;
    GemDataSaver::Instance().Save();
    GemDataSaver::ResetInstance();
    // The damaged file loads as the default 1000, and adding 5 gives 1005, read back from disk.
    EXPECT_EQ(GemDataSaver::Instance().Data().Gem, 1005);
}

} // namespace
