// The level record by number: its bytes as the file holds them, and the errors of a number without a file and of a
// load cancelled before it starts.
#include "engine/assets/AssetStore.h"
#include "flow/LevelListLoader.h"
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Testing::FreshFolder("level-loader");
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(root);
        fs::create_directories(root / "Levels" / "Levels");
    }
    void TearDown() override {
        Engine::Assets::SetRoot(previousRoot);
        fs::remove_all(root);
    }
    void WriteLevel(int lv, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(root / "Levels" / "Levels" / (std::to_string(lv) + ".bytes"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root;
    fs::path previousRoot;
};

TEST_F(LevelLoaderTest, YieldsTheWholeRecordOfItsNumberByteForByte) {
    // A MessagePack head, a zero and bytes above 127, which a signed copy would change.
    const std::vector<std::uint8_t> seven{0x92, 0x00, 0xFF, 0x7F, 0xCC, 0x80};
    WriteLevel(7, seven);
    WriteLevel(17, {0x01});
    const Engine::Task<std::vector<std::uint8_t>> load = Game::LevelLoader::LoadAsync(7, {});
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result(), seven);
}

TEST_F(LevelLoaderTest, AMissingNumberFailsNamingItsAddressAndACancelledLoadEndsAsACancellation) {
    WriteLevel(7, {0x01});
    const Engine::Task<std::vector<std::uint8_t>> missing = Game::LevelLoader::LoadAsync(8, {});
    ASSERT_TRUE(missing.IsFaulted());
    try {
        (void)missing.Result();
        ADD_FAILURE() << "a missing level loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Assets/_Game/Levels/Levels/8.bytes"), std::string::npos)
            << error.what();
    }

    Engine::CancellationSource source;
    source.Cancel();
    const Engine::Task<std::vector<std::uint8_t>> cancelled = Game::LevelLoader::LoadAsync(7, source.Token());
    EXPECT_TRUE(cancelled.IsCanceled());
}

} // namespace
