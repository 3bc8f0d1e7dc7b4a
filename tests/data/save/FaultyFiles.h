#pragma once
// A file layer that works until step N, then fails every step after, as a full disk or a crash would.
#include "data/save/SaveFiles.h"

#include <cerrno>
#include <optional>
#include <string>

namespace SaveTest {

class FaultyFiles final : public Game::SaveData::SaveFiles {
public:
    enum class Only { Any, Copy };

    std::optional<int> failFrom;
    Only only = Only::Any;
    // What the failing steps report: an input/output error unless a test names a full or read-only folder.
    int error = EIO;
    int steps = 0;

    bool Exists(const std::filesystem::path& path) override { return _disk.Exists(path); }
    Game::SaveData::Bytes Read(const std::filesystem::path& path) override {
        Step("read");
        return _disk.Read(path);
    }
    void WriteDurably(const std::filesystem::path& path, const Game::SaveData::Bytes& bytes) override {
        Step("write");
        _disk.WriteDurably(path, bytes);
    }
    void Link(const std::filesystem::path& path, const std::filesystem::path& link) override {
        Step("link");
        _disk.Link(path, link);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step("rename");
        _disk.Rename(from, to);
    }
    void Copy(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (only == Only::Copy)
            throw Game::SaveData::SaveIoError("copy refused");
        Step("copy");
        _disk.Copy(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Step("remove");
        _disk.Remove(path);
    }
    void CreateFolder(const std::filesystem::path& path) override {
        Step("create folder");
        _disk.CreateFolder(path);
    }
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override {
        Step("list");
        return _disk.List(folder);
    }

private:
    void Step(const char* what) {
        ++steps;
        if (only == Only::Any && failFrom && steps >= *failFrom)
            throw Game::SaveData::SaveIoError(std::string("injected fault at ") + what, error);
    }

    Game::SaveData::DiskFiles _disk;
};

} // namespace SaveTest
