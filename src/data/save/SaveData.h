#pragma once
// The save store: one encrypted JSON file per key under <data folder>/savedata. A save writes a flushed temporary
// file and swaps it in while the old file stays reachable as "<name>.bak", so a crash at any step leaves either the
// old or the new record. A load falls back to the backup, then to the caller's default (never written back). A save
// that fails is logged and thrown: as warnings when the folder is full or read-only, as errors otherwise.
// Misuse: using the store before SavaDataInitializer::Initialize has installed the passphrase throws
// std::logic_error; so does a missing data folder.
#include "data/save/RecordJson.h"
#include "data/save/SaveFiles.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::SaveData {

class SaveData {
public:
    static const std::filesystem::path& DataDirectory();
    static void SetDataDirectory(std::filesystem::path directory);
    static std::filesystem::path SavePath();
    static std::filesystem::path GetFilePath(std::string_view key);

    static void SetEncryption(std::string password);
    static bool IsInstalled();
    // The file layer; the disk unless a test installs another. nullptr restores the disk.
    static void SetFiles(std::shared_ptr<SaveFiles> files);

    static bool Exists(std::string_view key);
    // Leaves the temporary and backup files, so a backup may still answer a later load.
    static void Delete(std::string_view key);
    static void DeleteAll();

    template <typename T>
    static T Load(std::string_view key, const T& defaultValue) {
        T value{};
        const bool loaded = LoadText(key, [&value](std::string_view json) {
            T parsed{};
            FromJson(json, parsed);
            value = std::move(parsed);
        });
        return loaded ? value : defaultValue;
    }

    template <typename T>
    static void Save(std::string_view key, const T& value) {
        SaveText(key, ToJson(value));
    }

    // The text forms: `parse` throws for a text it cannot take, which counts like a damaged file.
    static bool LoadText(std::string_view key, const std::function<void(std::string_view)>& parse);
    static void SaveText(std::string_view key, std::string_view json);

    // Start hook: forgets the folder and the passphrase.
    static void RuntimeInitializeOnLoad();
};

} // namespace Game::SaveData
