/*
 * Checks the preferences store and the event log against real files in a temporary folder. The
 * fixture points the data folder at that directory and collects each log line, so a test can look
 * at both the bytes on disk and the warnings given. Some tests write a broken file by hand first,
 * then go through the public calls and read back what is left. Closing and reopening the
 * preferences within one process stands for a restart.
 */
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "platform/DataFolder.h"
#include "platform/EventLog.h"
#include "platform/Preferences.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace Prefs = Platform::Preferences;

class PreferencesTests : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time apart. Tests within one process share the
        // path, so the folder is emptied before each.
        folder = std::filesystem::temp_directory_path() / ("plimvoke-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Platform::DataFolder::Set(folder);
        Engine::Log::SetTap([this](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // Closing writes the preferences, so it comes while the data folder is still set and still
        // exists.
        Prefs::Close();
        Engine::Application::Reset();
        // The tap holds a pointer to this fixture and must be gone before the fixture is.
        Engine::Log::SetTap(nullptr);
        Platform::DataFolder::Set(std::nullopt);
        std::filesystem::remove_all(folder);
    }
    std::string Read(const char* name) const {
        std::ifstream in(folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

TEST_F(PreferencesTests, ValuesComeBackByTypeAfterARestartAndOnlyTheOwnerCanReadThem) {
    Prefs::Open();
    Prefs::SetString("name", "plim");
    Prefs::SetInt("count", 3);
    Prefs::SetFloat("time", 1.5f);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json")) << "nothing reaches the disk before a save";
    Prefs::Close();
    Prefs::Open();
    EXPECT_EQ(Prefs::GetString("name"), "plim");
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("time"), 1.5f);
    // "name" holds a string, so the integer read gives back the 7 passed in.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7) << "another type reads as the default";
    EXPECT_EQ(Prefs::GetString("missing", "x"), "x");
    struct stat info{};
    ASSERT_EQ(::stat((folder / "prefs.json").c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferencesTests, LosingFocusSaves) {
    Prefs::Open();
    Prefs::SetInt("start_count", 4);
    // Neither Save nor Close is called here, so only the pause can have written the file.
    Engine::Application::NotifyPaused(true);
    EXPECT_NE(Read("prefs.json").find("start_count"), std::string::npos);
}

TEST_F(PreferencesTests, ADamagedFileIsNamedSetAsideAndNeverOverwritten) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Open
    // reads it. It stops after a comma with no closing brace and cannot parse.
    std::ofstream(folder / "prefs.json") << "{\"start_count\": 4,";
    Prefs::Open();
    EXPECT_FALSE(Prefs::HasKey("start_count"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("prefs.json"), std::string::npos);
    Prefs::SetInt("start_count", 1);
    Prefs::Save();
    EXPECT_EQ(Read("prefs.json.damaged"), "{\"start_count\": 4,");
}

TEST_F(PreferencesTests, EventsAppendOneObjectALineAndRotateBySize) {
    Platform::EventLog::Append("haptics", "play", {{"preset", "1"}});
    EXPECT_EQ(Read("events.jsonl"), "{\"service\":\"haptics\",\"event\":\"play\",\"fields\":{\"preset\":\"1\"}}\n");
    const std::string big(1000, 'x');
    // Only the payload is counted, 1000 bytes a turn, so the real lines pass MaxBytes for certain.
    // The size checks below then require the rotation to come before the append that would exceed
    // the limit.
    for (std::size_t written = 0; written < Platform::EventLog::MaxBytes + 2000; written += big.size())
        Platform::EventLog::Append("analytics", "e", {{"v", big}});
    EXPECT_TRUE(std::filesystem::exists(folder / "events.1.jsonl"));
    EXPECT_LE(std::filesystem::file_size(folder / "events.1.jsonl"), Platform::EventLog::MaxBytes);
    EXPECT_LT(std::filesystem::file_size(folder / "events.jsonl"), Platform::EventLog::MaxBytes);
}

// A kill inside a write may leave half a line behind; the next event must not be glued onto it.
TEST_F(PreferencesTests, AHalfWrittenEventLineIsDroppedBeforeTheNextOne) {
    const std::string whole = "{\"service\":\"a\",\"event\":\"b\",\"fields\":{}}\n";
    // A short tail of 6 bytes and a long one of 5000: the cut must go back to the last newline
    // however far away it is.
    for (const std::string& torn : {std::string("{\"serv"), std::string(5000, 'x')}) {
        std::ofstream(folder / "events.jsonl", std::ios::trunc) << whole << torn;
        Platform::EventLog::Append("a", "b");
        EXPECT_EQ(Read("events.jsonl"), whole + whole) << torn.size();
    }
    // With no newline anywhere the whole file is one torn line, so only the new event remains.
    std::ofstream(folder / "events.jsonl", std::ios::trunc) << std::string(9000, 'y');
    Platform::EventLog::Append("a", "b");
    EXPECT_EQ(Read("events.jsonl"), whole);
}

TEST_F(PreferencesTests, AFolderThatTakesNoFileWarnsAndKeepsTheValues) {
    // This folder is never created, so the save has nowhere to write.
    Platform::DataFolder::Set(folder / "missing");
    Prefs::Open();
    Prefs::SetInt("count", 2);
    Prefs::Save();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Could not write"), std::string::npos);
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing" / "prefs.json.tmp"));
}

} // namespace
