/*
 * Gives each test its own store by resetting the state that SaveData, the savers and the log share
 * across the whole process, both before and after the test. Tests then look at the files on disk
 * and at the lines collected in _log.
 */
#pragma once
// A save store in a fresh temporary folder with a test passphrase, no saver holding a record of an earlier test,
// and a log that tests can read.
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SaveTest {

// KeyHex puts this unquoted into a shell command, so it must not contain characters the shell
// treats specially.
inline constexpr const char* Passphrase = "test-passphrase-0123456789abcdef";

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = Testing::FreshFolder("plimvoke-save");
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::SaveData::SetFiles(nullptr);
        Game::SaveData::SaveData::SetDataDirectory(_folder);
        Game::SaveData::SaveData::SetEncryption(Passphrase);
        Game::SaveData::ResetSavers();
        Engine::Log::SetTap(
            [this](Engine::Log::Level level, std::string_view line) { _log.push_back({level, std::string(line)}); });
    }

    void TearDown() override {
        // The tap captures this fixture, so it has to go before the fixture is destroyed.
        Engine::Log::SetTap(nullptr);
        // Tests provoke error lines on purpose, and their count must not carry over.
        Engine::Log::ResetErrorCount();
        Game::SaveData::SaveData::SetFiles(nullptr);
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::ResetSavers();
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path SaveFolder() const { return _folder / "savedata"; }

    // A missing folder gives an empty list. Directory order is unspecified, so sort before
    // comparing several names.
    std::vector<std::string> FilesInSaveFolder() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(SaveFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Matches the start of a line; an empty start accepts any line of that level.
    bool Logged(Engine::Log::Level level, std::string_view start) const {
        for (const auto& [lineLevel, line] : _log)
            if (lineLevel == level && line.starts_with(start))
                return true;
        return false;
    }

    std::filesystem::path _folder;
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
};

} // namespace SaveTest
