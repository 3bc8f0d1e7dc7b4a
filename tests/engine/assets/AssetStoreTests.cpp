/*
 * Checks the asset store against a real directory tree built for each test. The fixture writes a
 * few assets under a temporary root, a secret file next to that root and links that lead both out
 * and back in, then points the store at the root. The tests pass addresses through the lookup,
 * load and batch calls and compare what comes back. The root is state shared by the whole process,
 * so each test sets it up first and the teardown puts the usual one back.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::string_literals;

// The temporary stream closes at the end of its statement, so the content is on disk before the
// next call. Binary mode keeps the bytes as given.
void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A root with a few assets, and a secret beside it that no address may reach.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/plimvoke-assets-XXXXXX";
        _base = mkdtemp(pattern);
        _root = _base / "assets";
        Write(_root / "MyHouse/BlockMaster.txt", "blocks");
        // The explicit length keeps the final zero byte, at which the constructor without a length
        // would stop; the size of 3 checked below depends on it.
        Write(_root / "Levels/Stages/1.bytes", std::string("\x92\x01\x00", 3));
        Write(_root / "Localization/LocalizationText.txt", "key\ten");
        Write(_root / "Settings/SDKParameter.json", "{}");
        Write(_base / "secret.txt", "secret");
        // Two links lead out of the root, one through a directory and one straight to the file.
        // The third stays inside and must keep working.
        fs::create_directory_symlink(_base, _root / "outside");
        fs::create_symlink(_base / "secret.txt", _root / "secret-link.txt");
        fs::create_symlink(_root / "MyHouse/BlockMaster.txt", _root / "inside-link.txt");
        Assets::SetRoot(_root);
    }
    void TearDown() override {
        Assets::SetRoot("assets");
        // remove_all deletes links without following them, so the link back to _base causes no
        // endless descent.
        fs::remove_all(_base);
    }

    fs::path _base;
    fs::path _root;
};

TEST_F(AssetStoreTest, AddressesNameFilesUnderTheRoot) {
    EXPECT_EQ(Assets::LoadText("Assets/_Game/MyHouse/BlockMaster.txt"), "blocks");
    EXPECT_EQ(Assets::LoadBytes("Assets/_Game/Levels/Stages/1.bytes")->size(), 3u);
    // The helpers add what the short name leaves out: here the .txt ending, below the Settings
    // folder and the .json ending.
    EXPECT_EQ(Assets::LoadText(Assets::ResourceAddress("Localization/LocalizationText")), "key\ten");
    EXPECT_EQ(Assets::LoadText(Assets::SettingsAddress("SDKParameter")), "{}");
    EXPECT_EQ(Assets::LoadText("Assets/_Game/inside-link.txt"), "blocks") << "links within the root are fine";
    EXPECT_TRUE(Assets::Exists("Assets/_Game/./MyHouse/BlockMaster.txt"));
    EXPECT_FALSE(Assets::Exists("Assets/_Game/MyHouse/Missing.txt"));
}

TEST_F(AssetStoreTest, AnAddressThatWouldLeaveTheRootIsNotFound) {
    // The entries climb with "..", restart at an absolute path, follow links, use a backslash, or
    // name a directory instead of a file. The entry with the s suffix keeps its embedded zero
    // byte; as a plain literal it would end at BlockMaster.txt and name a real asset.
    const std::vector<std::string> addresses{
        "Assets/_Game/../secret.txt",
        "Assets/_Game/MyHouse/../../secret.txt",
        "Assets/_Game/Levels/Stages/../../../secret.txt",
        "Assets/_Game//tmp/secret.txt",
        "Assets/_Game/outside/secret.txt",
        "Assets/_Game/secret-link.txt",
        "Assets/_Game/..\\secret.txt",
        "Assets/_Game/MyHouse/BlockMaster.txt\0/../../secret.txt"s,
        "Assets/_Game/",
        "Assets/_Game/MyHouse",
        "Assets/_Game",
        "../secret.txt",
        "/etc/passwd",
        "",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // All four ways in must agree, or an address refused by one could still be read through
        // another.
        EXPECT_FALSE(Assets::Exists(address));
        EXPECT_FALSE(Assets::LoadText(address));
        EXPECT_FALSE(Assets::LoadBytes(address));
        EXPECT_TRUE(Assets::LoadBatch({address}, nullptr).Items().empty());
    }
}

TEST_F(AssetStoreTest, ABatchReportsEachFoundAssetOnceAndSkipsTheMissing) {
    std::vector<std::string> reported;
    auto batch = Assets::LoadBatch({"Assets/_Game/MyHouse/BlockMaster.txt", "Assets/_Game/Nowhere.txt",
                                    "Assets/_Game/Settings/SDKParameter.json", "Assets/_Game/MyHouse/BlockMaster.txt"},
                                   [&](const std::string& address, const Assets::FileAsset& asset) {
                                       // The name is the file name without folder and extension,
                                       // so the first report reads "BlockMaster=blocks".
                                       reported.push_back(asset.name + "=" + asset.content);
                                   });
    // Four addresses give two reports: the missing one is skipped and the repeated one is not
    // reported again.
    EXPECT_EQ(reported, (std::vector<std::string>{"BlockMaster=blocks", "SDKParameter={}"}));
    ASSERT_EQ(batch.Items().size(), 2u);

    // A copy of the shared pointer, taken before Release() empties the list it came from.
    const std::shared_ptr<const Assets::FileAsset> kept = batch.Items()[0].asset;
    EXPECT_TRUE(batch.Contains(kept.get()));
    batch.Release();
    EXPECT_TRUE(batch.Items().empty());
    EXPECT_EQ(kept->content, "blocks") << "what a caller kept outlives the batch";
}

TEST_F(AssetStoreTest, AMissingRootFindsNothing) {
    Assets::SetRoot(_base / "nowhere");
    EXPECT_FALSE(Assets::Exists("Assets/_Game/MyHouse/BlockMaster.txt"));
}

} // namespace
