/*
 * Runs the save store against real files in a temporary folder. A record becomes JSON, is
 * encrypted, and lands in a file named after the hash of its key; loading goes the other way and
 * turns to the .bak file, then to the caller's default, when the main file is of no use. The tests
 * plant, damage or remove those files directly, compare the encryption with the openssl command
 * line, or put FaultyFiles under the store to make chosen steps fail. Expected log lines are read
 * from _log, which loops clear after each case.
 */
#include "data/save/FaultyFiles.h"
#include "data/save/SaveData.h"
#include "data/save/SaveFixture.h"
#include "data/save/records/CoinData.h"
#include "data/save/records/DailyChallengeData.h"
#include "data/save/records/LivesData.h"
#include "data/save/records/MyHouseData.h"
#include "data/save/records/PlayerData.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <memory>

namespace {

using Engine::Log::Level;
using Game::SaveData::Bytes;
using Game::SaveData::CoinData;
using Game::SaveData::SaveData;
namespace CryptoUtil = Game::SaveData::CryptoUtil;

class SaveDataTest : public SaveTest::SaveFixture {
protected:
    static CoinData Coins(int coin) { return CoinData{.Coin = coin}; }
    // The default is -1, an amount no test saves, so -1 means that neither the main file nor the
    // backup gave a record.
    static int LoadCoins() { return SaveData::Load("CoinData", Coins(-1)).Coin; }
    std::filesystem::path MainFile() const { return SaveData::GetFilePath("CoinData"); }
    // concat adds to the name without a path separator, giving a sibling file in the same folder.
    std::filesystem::path BackupFile() const { return std::filesystem::path(MainFile()).concat(".bak"); }

    // A file that cannot be opened reads as empty bytes.
    static Bytes ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Creates the folder itself, because tests plant files before any save has made it.
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Returns standard output only. A command that fails or cannot start shows up as missing
    // output, and so as a failed comparison in the caller.
    static std::string Run(const std::string& command) {
        std::string out;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::array<char, 256> buffer{};
        while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()))
            out += buffer.data();
        return out;
    }
    static std::string Hex(std::span<const std::uint8_t> bytes) {
        std::string hex;
        for (std::uint8_t b : bytes)
            hex += fmt::format("{:02x}", b);
        return hex;
    }
    // Derives the key outside the store: PBKDF2 with SHA-256, 100 rounds and 16 bytes of output.
    // The IV doubles as the salt, so the key differs from file to file. openssl prints
    // colon-separated pairs and a newline, which must go before the text can serve as the -K
    // argument.
    static std::string KeyHex(const std::string& ivHex) {
        std::string key = Run(fmt::format("openssl kdf -keylen 16 -kdfopt digest:SHA256 -kdfopt pass:{} -kdfopt "
                                          "hexsalt:{} -kdfopt iter:100 PBKDF2",
                                          SaveTest::Passphrase, ivHex));
        std::erase(key, ':');
        std::erase(key, '\n');
        return key;
    }
};

TEST_F(SaveDataTest, FileNameIsTheHashOfTheKey) {
    // This is the well-known SHA-256 digest of "abc", in lowercase hex.
    EXPECT_EQ(CryptoUtil::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(MainFile(), SaveFolder() / CryptoUtil::Hash("CoinData"));
}

TEST_F(SaveDataTest, FirstStartGivesDefaultsAndTheFirstSaveMakesTheFolder) {
    EXPECT_EQ(LoadCoins(), -1);
    // Loading alone must not create the folder.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
    EXPECT_FALSE(SaveData::Exists("CoinData"));
    SaveData::Save("CoinData", Coins(5));
    EXPECT_TRUE(SaveData::Exists("CoinData"));
    EXPECT_EQ(LoadCoins(), 5);
}

TEST_F(SaveDataTest, EverySaveHasAFreshIvAndLeavesOneFile) {
    SaveData::Save("CoinData", Coins(7));
    const Bytes first = ReadFile(MainFile());
    SaveData::Save("CoinData", Coins(7));
    const Bytes second = ReadFile(MainFile());
    // The same record gives different bytes under a new IV, yet both files decrypt to the same
    // text. The list of one file shows that no temporary or backup file stays behind.
    EXPECT_NE(first, second);
    EXPECT_EQ(CryptoUtil::Decrypt(first, SaveTest::Passphrase), CryptoUtil::Decrypt(second, SaveTest::Passphrase));
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string>{MainFile().filename().string()});
}

TEST_F(SaveDataTest, FilesDecryptWithTheOpensslCommandLineAndItsFilesLoad) {
    SaveData::Save("CoinData", Coins(42));
    const Bytes file = ReadFile(MainFile());
    // The first 16 bytes of a file are the IV in the clear; the rest is the ciphertext that
    // openssl gets as its input.
    const std::string iv = Hex(std::span(file).first(16));
    const std::filesystem::path body = _folder / "body.bin";
    WriteFile(body, Bytes(file.begin() + 16, file.end()));
    EXPECT_EQ(Run(fmt::format("openssl enc -d -aes-128-cbc -K {} -iv {} -in {}", KeyHex(iv), iv, body.string())),
              R"({"Coin":42})");

    // Now the other direction: openssl encrypts, and the same IV as raw bytes is put in front of
    // its output to form a file the store can load.
    const std::string otherIv = "00112233445566778899aabbccddeeff";
    const std::filesystem::path plain = _folder / "plain.json";
    WriteFile(plain, Bytes{'{', '"', 'C', 'o', 'i', 'n', '"', ':', '9', '}'});
    Run(fmt::format("openssl enc -e -aes-128-cbc -K {} -iv {} -in {} -out {}", KeyHex(otherIv), otherIv, plain.string(),
                    body.string()));
    Bytes written = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const Bytes encrypted = ReadFile(body);
    written.insert(written.end(), encrypted.begin(), encrypted.end());
    WriteFile(MainFile(), written);
    EXPECT_EQ(LoadCoins(), 9);
}

TEST_F(SaveDataTest, DamagedShortOrForeignFilesFallBackToTheDefault) {
    const auto otherPassphrase = CryptoUtil::Encrypt(Bytes{'{', '}'}, "another-passphrase-of-32-chars!!");
    const auto notJson = CryptoUtil::Encrypt(Bytes{'C', 'o', 'i', 'n'}, SaveTest::Passphrase);
    const auto array = CryptoUtil::Encrypt(Bytes{'[', '1', ']'}, SaveTest::Passphrase);
    const auto wrongType =
        CryptoUtil::Encrypt(Bytes{'{', '"', 'C', 'o', 'i', 'n', '"', ':', '"', 'x', '"', '}'}, SaveTest::Passphrase);
    // Each entry fails at a different depth. 0 and 5 bytes are too short for an IV, 16 leave no
    // ciphertext, 33 leave 17, which is no multiple of the 16-byte block, and 64 leave whole
    // blocks of nonsense. The last four are well-formed encryptions with another passphrase, text
    // that is not JSON, an array as the root, and a string where a number belongs.
    for (const Bytes& file :
         {Bytes{}, Bytes(5, 1), Bytes(16, 2), Bytes(33, 3), Bytes(64, 4), otherPassphrase, notJson, array, wrongType}) {
        WriteFile(MainFile(), file);
        EXPECT_EQ(LoadCoins(), -1) << file.size() << " bytes";
        EXPECT_TRUE(Logged(Level::Warning, "Failed to load main file. Attempting backup restore: "));
        _log.clear();
    }
}

TEST_F(SaveDataTest, ABackupAnswersForADamagedOrMissingMainFile) {
    SaveData::Save("CoinData", Coins(3));
    std::filesystem::copy_file(MainFile(), BackupFile());
    // 48 bytes pass for an IV and two whole blocks, so the damage only shows on decryption.
    WriteFile(MainFile(), Bytes(48, 9));
    EXPECT_EQ(LoadCoins(), 3);
    EXPECT_TRUE(Logged(Level::Warning, "Failed to load main file."));
    EXPECT_TRUE(Logged(Level::Info, "Restored from backup: CoinData"));
    EXPECT_TRUE(std::filesystem::exists(BackupFile()));
    // The restore copies the backup over the main file and keeps the backup.
    EXPECT_EQ(ReadFile(MainFile()), ReadFile(BackupFile()));

    _log.clear();
    std::filesystem::remove(MainFile());
    EXPECT_EQ(LoadCoins(), 3);
    // An empty prefix matches any line, so this asserts that there was no warning at all: a
    // missing main file is normal, a damaged one is not.
    EXPECT_FALSE(Logged(Level::Warning, ""));
}

TEST_F(SaveDataTest, ADamagedBackupIsNeverCopiedOverTheMainFile) {
    WriteFile(MainFile(), Bytes(48, 9));
    WriteFile(BackupFile(), Bytes(48, 8));
    EXPECT_EQ(LoadCoins(), -1);
    EXPECT_TRUE(Logged(Level::Error, "Failed to restore from backup: "));
    // The backup has to be proven readable before it replaces anything, so the main file keeps its
    // own bytes.
    EXPECT_EQ(ReadFile(MainFile()), Bytes(48, 9));
}

TEST_F(SaveDataTest, AFailedRestoreCopyStillGivesTheBackupsRecord) {
    SaveData::Save("CoinData", Coins(11));
    std::filesystem::rename(MainFile(), BackupFile());
    auto files = std::make_shared<SaveTest::FaultyFiles>();
    // In this mode only Copy throws; reads still work, so the record comes from the backup even
    // though the main file cannot be rebuilt.
    files->only = SaveTest::FaultyFiles::Only::Copy;
    SaveData::SetFiles(files);
    EXPECT_EQ(LoadCoins(), 11);
    EXPECT_TRUE(std::filesystem::exists(BackupFile()));
}

// Whatever step of a save fails, and whatever is left behind, the next load gives the old or the new record.
TEST_F(SaveDataTest, AFaultAtAnyStepOfASaveKeepsTheOldOrTheNewRecord) {
    // Moves the fault one step later each round, starting again from a stored 1. Since FaultyFiles
    // fails every step from that point on, the clean-up after a failed save fails too, as it would
    // in a crash.
    for (int step = 1;; ++step) {
        SaveData::SetFiles(nullptr);
        std::filesystem::remove_all(SaveFolder());
        SaveData::Save("CoinData", Coins(1));

        auto files = std::make_shared<SaveTest::FaultyFiles>();
        files->failFrom = step;
        SaveData::SetFiles(files);
        bool failed = false;
        try {
            SaveData::Save("CoinData", Coins(2));
        } catch (const Game::SaveData::SaveIoError&) {
            failed = true;
        }
        // Loads through healthy files, like the next start of the program.
        SaveData::SetFiles(nullptr);
        const int loaded = LoadCoins();
        EXPECT_TRUE(loaded == 1 || loaded == 2) << "fault at step " << step << " loaded " << loaded;
        // Once a save returns without throwing, the old value is no longer acceptable and the loop
        // can end.
        if (!failed) {
            EXPECT_EQ(loaded, 2);
            EXPECT_GE(step, 5) << "a save takes at least five steps";
            break;
        }
        EXPECT_TRUE(Logged(Level::Error, "Failed to write file. path=")) << step;
        _log.clear();
    }
}

// The player can free space or fix the folder's rights; a test player that fails on errors must still play on.
TEST_F(SaveDataTest, AFullOrReadOnlyFolderWarnsWhereOtherFaultsAreErrors) {
    // Pairs an errno with the log level expected for it; 0 stands for a failure that carries no
    // errno.
    const struct {
        int error;
        Level level;
    } cases[] = {{ENOSPC, Level::Warning}, {EDQUOT, Level::Warning}, {EROFS, Level::Warning},
                 {EACCES, Level::Warning}, {EIO, Level::Error},      {0, Level::Error}};
    for (const auto& [error, level] : cases) {
        auto files = std::make_shared<SaveTest::FaultyFiles>();
        // Step 1 still succeeds, so the failure falls on the write, as the log text checked below
        // confirms.
        files->failFrom = 2;
        files->error = error;
        SaveData::SetFiles(files);
        EXPECT_THROW(SaveData::Save("CoinData", Coins(1)), Game::SaveData::SaveIoError);
        EXPECT_TRUE(Logged(level, "Failed to write file. path=")) << std::strerror(error);
        EXPECT_TRUE(Logged(level, "injected fault at write")) << std::strerror(error);
        // Compares both ways: warning cases must log no error line of any kind, and error cases
        // must log at least one.
        EXPECT_EQ(Logged(Level::Error, ""), level == Level::Error) << std::strerror(error);
        _log.clear();
    }
}

// A save must not hand write rights back to a folder the player took them from.
TEST_F(SaveDataTest, TheFirstSaveMakesAPrivateFolderAndLaterOnesLeaveItsRightsAlone) {
    namespace fs = std::filesystem;
    SaveData::Save("CoinData", Coins(1));
    // The folder is open to its owner alone.
    EXPECT_EQ(fs::status(SaveFolder()).permissions(), fs::perms::owner_all);
    fs::permissions(SaveFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        SaveData::Save("CoinData", Coins(2));
    } catch (const Game::SaveData::SaveIoError&) {
        // Refused unless the tests run as root, who writes anyway.
    }
    EXPECT_EQ(fs::status(SaveFolder()).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
    // Write permission is needed again so that TearDown can delete the files inside.
    fs::permissions(SaveFolder(), fs::perms::owner_all);
}

TEST_F(SaveDataTest, DeleteLeavesTheBackupAndDeleteAllTakesEverything) {
    SaveData::Save("CoinData", Coins(4));
    std::filesystem::copy_file(MainFile(), BackupFile());
    WriteFile(std::filesystem::path(MainFile()).concat(".tmp"), Bytes(3, 0));
    SaveData::Delete("CoinData");
    // Deleting a record that is already gone must not throw.
    SaveData::Delete("CoinData");
    // Exists looks at the main file only, so it says no although the load below still finds 4 in
    // the backup.
    EXPECT_FALSE(SaveData::Exists("CoinData"));
    EXPECT_EQ(LoadCoins(), 4);
    SaveData::DeleteAll();
    EXPECT_TRUE(FilesInSaveFolder().empty());
    // remove only takes an empty folder. With the folder gone, DeleteAll raises instead of
    // treating it as nothing to do.
    std::filesystem::remove(SaveFolder());
    EXPECT_THROW(SaveData::DeleteAll(), Game::SaveData::SaveIoError);
}

TEST_F(SaveDataTest, UsingTheStoreBeforeThePassphraseIsAnError) {
    SaveData::SetEncryption("");
    // This is a std::logic_error, unlike the SaveIoError of a disk fault, and the absent folder
    // shows that the save stopped before creating anything.
    EXPECT_THROW(SaveData::Save("CoinData", Coins(1)), std::logic_error);
    EXPECT_THROW(LoadCoins(), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
}

TEST_F(SaveDataTest, MissingMembersKeepDefaultsAndTicksStayExact) {
    // Only NoAds is given, so Level and HintNum have to come from the record's defaults.
    const Bytes json = {'{', '"', 'N', 'o', 'A', 'd', 's', '"', ':', 't', 'r', 'u', 'e', '}'};
    WriteFile(SaveData::GetFilePath("PlayerData"), CryptoUtil::Encrypt(json, SaveTest::Passphrase));
    const auto player = SaveData::Load("PlayerData", Game::SaveData::PlayerData{});
    EXPECT_TRUE(player.NoAds);
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.HintNum, 1);

    // This value is beyond 2^53, and doubles of that size are 128 apart, so a detour through a
    // double would lose the final 1.
    const Game::SaveData::LivesData lives{.FullRecoveryTimeTicks = 639'000'000'000'000'001,
                                          .UnlimitedLifeEndTimeTicks = -3};
    SaveData::Save("LivesData", lives);
    const auto loaded = SaveData::Load("LivesData", Game::SaveData::LivesData{});
    EXPECT_EQ(loaded.FullRecoveryTimeTicks, lives.FullRecoveryTimeTicks);
    EXPECT_EQ(loaded.UnlimitedLifeEndTimeTicks, -3);
}

TEST_F(SaveDataTest, RecordsWriteTheirMembersInOrderWithShortFloats) {
    Game::SaveData::MyHouseData house;
    // 0.1f must be written as 0.1, the shortest text that reads back as the same float, and whole
    // floats keep their ".0".
    house.PositionDataList.push_back({.Id = 3, .LocalPos = {0.1f, 2.0f, -1.5f}, .EulerAngles = {0, 90, 0}});
    EXPECT_EQ(Game::SaveData::ToJson(house),
              R"({"BlockData":[],"UnlockBlockIDs":[],"UpgradeDataList":[],"PositionDataList":[{"Id":3,)"
              R"("LocalPos":{"x":0.1,"y":2.0,"z":-1.5},"EulerAngles":{"x":0.0,"y":90.0,"z":0.0}}],)"
              R"("UnlockPropertyIDs":[1],"ExpandedBlockDataList":[]})");

    Game::SaveData::DailyChallengeData challenge;
    EXPECT_EQ(Game::SaveData::ToJson(challenge),
              R"({"ChallengingYearMonth":null,"CompletedDays":[],"CheckedGaugeProgress":0})");
    challenge.ChallengingYearMonth = Game::SaveData::YearMonth{2026, 12};
    // Deliberately unsorted: the list has to come back in the order it was stored.
    challenge.CompletedDays = {3, 1};
    Game::SaveData::DailyChallengeData read;
    Game::SaveData::FromJson(Game::SaveData::ToJson(challenge), read);
    EXPECT_EQ(read.ChallengingYearMonth, challenge.ChallengingYearMonth);
    EXPECT_EQ(read.CompletedDays, challenge.CompletedDays);
}

} // namespace
