#pragma once
// The file layer under the save store. Every call is one step that may fail; tests put a layer in front that fails
// at step 1, 2, 3… of a save. Failures throw SaveIoError. Misuse: a layer that reports success for a write that has
// not reached the disk: the store relies on WriteDurably for crash safety.
#include "data/save/CryptoUtil.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Game::SaveData {

class SaveIoError : public std::runtime_error {
public:
    // `error` is the system's errno of the step that failed, 0 when there is none.
    explicit SaveIoError(const std::string& message, int error = 0) : std::runtime_error(message), _error(error) {}
    int Errno() const { return _error; }
    // A folder that is full or refuses writes: a state of the machine the player can mend, not a fault of the game.
    bool FolderRefused() const;

private:
    int _error;
};

class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual Bytes Read(const std::filesystem::path& path) = 0;
    // Writes the whole file and flushes it to the disk before returning.
    virtual void WriteDurably(const std::filesystem::path& path, const Bytes& bytes) = 0;
    // Makes `link` a second name of `path`, replacing nothing: `link` must not exist.
    virtual void Link(const std::filesystem::path& path, const std::filesystem::path& link) = 0;
    // Renames in one step, replacing `to` if it exists, and flushes the folder.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Copy(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removing a missing file is no error.
    virtual void Remove(const std::filesystem::path& path) = 0;
    virtual void CreateFolder(const std::filesystem::path& path) = 0;
    // Throws when the folder is missing.
    virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) = 0;
};

// The real disk.
class DiskFiles final : public SaveFiles {
public:
    bool Exists(const std::filesystem::path& path) override;
    Bytes Read(const std::filesystem::path& path) override;
    void WriteDurably(const std::filesystem::path& path, const Bytes& bytes) override;
    void Link(const std::filesystem::path& path, const std::filesystem::path& link) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Copy(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void CreateFolder(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override;
};

} // namespace Game::SaveData
