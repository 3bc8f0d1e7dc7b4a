// The cost of decoding a stage and of one save beside the disk flush.
#include "data/master/LevelMasterCodec.h"
#include "data/save/SaveData.h"
#include "data/save/records/MyHouseData.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace Game;

Master::LevelMaster TenRoomStage() {
    Master::LevelMaster level;
    // Blocks is an optional, so it must hold a value before the loop pushes through it.
    level.Blocks.emplace();
    for (int room = 0; room < 10; ++room) {
        Master::BlockMaster block;
        for (int cell = 0; cell < 4; ++cell)
            block.Cells->push_back({.I = room, .J = cell, .Up = 1, .Right = 2, .Down = 3, .Left = 1});
        block.BlockName = Master::BlockNameMaster{.Name = "Living Room", .Position = {1.5f, 0, 2}, .Width = 2};
        block.Gimmicks->push_back({.Type = 1, .Param = 3, .Position = {0.5f, 0, 0.5f}});
        level.Blocks->push_back(block);
    }
    level.Entrances->push_back({.I = 0, .J = 0, .Direction = Direction::Left});
    level.GridLocks->push_back({.Cells = std::vector<Master::GridLockCellMaster>{{.I = 1, .J = 1, .Up = true}}});
    return level;
}

void DecodeTenRoomStage(benchmark::State& state) {
    // Encoding happens once, ahead of the timed loop, so the figure covers decoding alone.
    const auto bytes = Master::Encode(TenRoomStage());
    for (auto _ : state)
        benchmark::DoNotOptimize(Master::DecodeLevelMaster(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeTenRoomStage)->Unit(benchmark::kMicrosecond);

// Files kept in memory: everything a save does except reaching the disk.
class MemoryFiles final : public SaveData::SaveFiles {
public:
    bool Exists(const std::filesystem::path& path) override { return _files.contains(path); }
    SaveData::Bytes Read(const std::filesystem::path& path) override { return _files.at(path); }
    void WriteDurably(const std::filesystem::path& path, const SaveData::Bytes& bytes) override {
        _files[path] = bytes;
    }
    // The link receives its own copy of the bytes, so a later write to path leaves the link with
    // the old contents. A missing path makes at throw std::out_of_range.
    void Link(const std::filesystem::path& path, const std::filesystem::path& link) override {
        _files[link] = _files.at(path);
    }
    // Replaces whatever to held. The right side is evaluated first, so a missing from throws
    // before an entry for to is created.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        _files[to] = std::move(_files.at(from));
        _files.erase(from);
    }
    void Copy(const std::filesystem::path& from, const std::filesystem::path& to) override {
        _files[to] = _files.at(from);
    }
    void Remove(const std::filesystem::path& path) override { _files.erase(path); }
    // A path is only a key in the map, so there is no folder to create.
    void CreateFolder(const std::filesystem::path&) override {}
    std::vector<std::filesystem::path> List(const std::filesystem::path&) override { return {}; }

private:
    std::map<std::filesystem::path, SaveData::Bytes> _files;
};

void SaveHouseRecord(benchmark::State& state) {
    SaveData::SaveData::SetDataDirectory("/nonexistent-benchmark-folder");
    SaveData::SaveData::SetEncryption("benchmark-passphrase-0123456789ab");
    SaveData::SaveData::SetFiles(std::make_shared<MemoryFiles>());
    SaveData::MyHouseData house;
    // Twenty blocks with distinct ids; block 7, for example, gets I 7 and J 2.
    for (int i = 0; i < 20; ++i)
        house.BlockData.push_back({.BlockId = i, .I = i, .J = i % 5});
    // One save goes through before timing starts, so the loop measures repeated saves of a record
    // already written once.
    SaveData::SaveData::Save("MyHouseData", house);
    for (auto _ : state)
        SaveData::SaveData::Save("MyHouseData", house);
    // The file store is set for the whole process, so it is reset here rather than left in place
    // for whatever runs next.
    SaveData::SaveData::SetFiles(nullptr);
}
BENCHMARK(SaveHouseRecord)->Unit(benchmark::kMicrosecond);

} // namespace
