#pragma once
// The three house master texts, each fetched whole by its fixed address. The loaders hold nothing; the home load
// parses the texts and keeps the records.
// Contract: a missing text or a cancelled token fails the task (std::runtime_error, Engine::OperationCanceledError).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <string>

namespace Game {

struct MyHouseBlockMasterLoader {
    static constexpr const char* Address = "Assets/_Game/MyHouse/BlockMaster.txt";
    static Engine::Task<std::string> LoadAsync(Engine::CancellationToken ct);
};

struct PropertyMasterLoader {
    static constexpr const char* Address = "Assets/_Game/MyHouse/PropertyMaster.txt";
    static Engine::Task<std::string> LoadAsync(Engine::CancellationToken ct);
};

struct UpgradeMasterLoader {
    static constexpr const char* Address = "Assets/_Game/MyHouse/UpgradeMaster.txt";
    static Engine::Task<std::string> LoadAsync(Engine::CancellationToken ct);
};

} // namespace Game
