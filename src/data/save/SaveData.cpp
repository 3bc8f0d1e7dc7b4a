/*
 * Keeps each key's record in an encrypted file, reached through a replaceable file layer. Saving
 * encrypts the text, writes it under a ".tmp" name and lets Replace swap it in; loading tries the
 * main file, then the ".bak" file, and copies a good backup over the main one. Folder, passphrase
 * and file layer live in one process-wide State. The passphrase must be installed before records
 * are loaded, saved or deleted, while the folder is fetched on first use unless it was set.
 */
#include "data/save/SaveData.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <fmt/std.h>

namespace Game::SaveData {

namespace fs = std::filesystem;
using Engine::Log::Error;
using Engine::Log::Info;
using Engine::Log::Warning;

namespace {

struct State {
    fs::path directory;
    std::string password;
    std::shared_ptr<SaveFiles> files = std::make_shared<DiskFiles>();
};

// Built on the first call, so it does not depend on the order in which static objects of different
// files are initialised.
State& Store() {
    static State state;
    return state;
}

// Also serves as a guard: Delete, DeleteAll and LoadText call it only for the exception.
const std::string& Password() {
    if (Store().password.empty())
        throw std::logic_error("The save store is used before its passphrase is installed");
    return Store().password;
}

SaveFiles& Files() { return *Store().files; }

// Takes the path by value because concat changes it in place; it adds no separator, so "ab"
// becomes "ab.bak".
fs::path WithSuffix(fs::path path, std::string_view suffix) { return path.concat(suffix); }

std::string_view AsText(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The text handed to parse points into the local buffer and is gone after the call, so parse must
// copy what it keeps.
void ParseFile(const fs::path& path, const std::function<void(std::string_view)>& parse) {
    const Bytes plain = CryptoUtil::Decrypt(Files().Read(path), Password());
    parse(AsText(plain));
}

// For cleanup only: a failure here must not turn a finished save into a failed one, nor replace
// the exception SaveText is about to rethrow.
void RemoveQuietly(const fs::path& path) {
    try {
        Files().Remove(path);
    } catch (const std::exception& error) {
        Warning(fmt::format("Failed to delete {}: {}", path, error.what()));
    }
}

// With old record A and new record B: after Link both names hold A, after Rename the path holds B
// and ".bak" holds A, then ".bak" goes. The path itself names a whole record throughout.
void Replace(const fs::path& path, const fs::path& temporary) {
    if (!Files().Exists(path)) {
        Files().Rename(temporary, path);
        return;
    }
    // The old file keeps a second name until the new one has taken its place.
    const fs::path backup = WithSuffix(path, ".bak");
    // Link refuses an existing name, so a backup left by an interrupted save has to go first.
    Files().Remove(backup);
    Files().Link(path, backup);
    Files().Rename(temporary, path);
    // The new record is in place; a backup left behind only costs disk space until the next save.
    RemoveQuietly(backup);
}

} // namespace

const fs::path& SaveData::DataDirectory() {
    // Like the application's files folder on a phone: asked for once after each start, then kept.
    if (Store().directory.empty()) {
        const std::optional<fs::path>& folder = Platform::DataFolder::Get();
        if (!folder)
            throw std::logic_error("The save store is used before its data folder is set");
        Store().directory = *folder;
    }
    return Store().directory;
}

void SaveData::SetDataDirectory(fs::path directory) { Store().directory = std::move(directory); }

fs::path SaveData::SavePath() { return DataDirectory() / "savedata"; }

// Hashing gives a valid file name of fixed length for any key, even one with slashes.
fs::path SaveData::GetFilePath(std::string_view key) { return SavePath() / CryptoUtil::Hash(key); }

void SaveData::SetEncryption(std::string password) { Store().password = std::move(password); }

bool SaveData::IsInstalled() { return !Store().password.empty(); }

void SaveData::SetFiles(std::shared_ptr<SaveFiles> files) {
    // Never left null, since Files() dereferences it unchecked.
    Store().files = files ? std::move(files) : std::make_shared<DiskFiles>();
}

bool SaveData::Exists(std::string_view key) { return Files().Exists(GetFilePath(key)); }

void SaveData::Delete(std::string_view key) {
    Password();
    Files().Remove(GetFilePath(key));
}

void SaveData::DeleteAll() {
    Password();
    // Unlike Delete, this takes the temporary and backup files too. A missing folder throws from
    // List.
    for (const fs::path& file : Files().List(SavePath())) {
        Info(file.string());
        Files().Remove(file);
    }
}

bool SaveData::LoadText(std::string_view key, const std::function<void(std::string_view)>& parse) {
    // Stands outside the try blocks: inside, a missing passphrase would pass for a damaged file
    // and the caller would quietly get its default.
    Password();
    const fs::path path = GetFilePath(key);
    if (Files().Exists(path)) {
        try {
            ParseFile(path, parse);
            return true;
        } catch (const std::exception& error) {
            Warning(fmt::format("Failed to load main file. Attempting backup restore: {}", error.what()));
        }
    }
    const fs::path backup = WithSuffix(path, ".bak");
    if (!Files().Exists(backup))
        return false;
    try {
        ParseFile(backup, parse);
    } catch (const std::exception& error) {
        Error(fmt::format("Failed to restore from backup: {}", error.what()));
        return false;
    }
    // The record is good whether or not the main file can be mended now; the next save mends it anyway.
    try {
        Files().Copy(backup, path);
        Info(fmt::format("Restored from backup: {}", key));
    } catch (const std::exception& error) {
        Warning(fmt::format("Loaded {} from its backup but could not restore the main file: {}", key, error.what()));
    }
    return true;
}

void SaveData::SaveText(std::string_view key, std::string_view json) {
    const fs::path path = GetFilePath(key);
    const fs::path temporary = WithSuffix(path, ".tmp");
    // Done before the try block, so a missing passphrase or failed encryption throws before any
    // file is touched.
    const Bytes encrypted =
        CryptoUtil::Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), Password());
    try {
        Files().CreateFolder(SavePath());
        Files().WriteDurably(temporary, encrypted);
        Replace(path, temporary);
    } catch (const std::exception& error) {
        // A full or read-only folder is the machine's state, not the game's fault: the game plays on in memory.
        const auto* io = dynamic_cast<const SaveIoError*>(&error);
        const auto log = io && io->FolderRefused() ? &Warning : &Error;
        log(fmt::format("Failed to write file. path={}", path));
        log(error.what());
        RemoveQuietly(temporary);
        // Rethrows the original object, so a caller can still catch SaveIoError and read its code.
        throw;
    }
    // After a successful rename the temporary name is already gone, and removing a missing file is
    // no error.
    RemoveQuietly(temporary);
}

// The file layer stays installed; the passphrase has to be set again before the store is used.
void SaveData::RuntimeInitializeOnLoad() {
    Store().directory.clear();
    Store().password.clear();
}

} // namespace Game::SaveData
