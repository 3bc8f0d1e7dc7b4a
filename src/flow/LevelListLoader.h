#pragma once
// LevelListLoader: the texts of the level list and of the daily-challenge list that the remote patterns
// ("lvptn", "dailyptn") choose, falling back to pattern "1" with a warning when a pattern has no list.
// LevelLoader: a whole level record by number. Neither keeps what it loads. The loads finish at once; they are
// tasks so callers can treat them as the asset loads they stand for. A list that cannot be found throws an error
// that names its address.
#include "data/master/LevelListMasterJson.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class LevelListLoader {
public:
    LevelListLoader() = delete;
    static constexpr const char* LevelListFormat = "Assets/_Game/Levels/LevelList/LevelList_{}.txt";
    static constexpr const char* DailyChallengeListFormat =
        "Assets/_Game/Levels/LevelList/DailyChallengeLevelList_{}.txt";
    static constexpr const char* FallbackPattern = "1";

    static Engine::Task<std::string> LoadLevelAsync(Engine::CancellationToken ct);
    static Engine::Task<std::string> LoadDailyChallengeAsync(Engine::CancellationToken ct);
    static Engine::Task<std::string> LoadAsync(std::string location, Engine::CancellationToken ct);
    static Engine::Task<bool> IsLocationValidAsync(std::string location, Engine::CancellationToken ct);
    // The lists read as tables; a list that is not one throws an error naming its address.
    static Engine::Task<Master::LevelListMasterJson> LoadLevelListAsync(Engine::CancellationToken ct);
    static Engine::Task<Master::LevelListMasterJson> LoadDailyChallengeListAsync(Engine::CancellationToken ct);

    // The address a list of this format would have for a pattern.
    static std::string Location(const char* format, const std::string& pattern);
};

class LevelLoader {
public:
    LevelLoader() = delete;
    static Engine::Task<std::vector<std::uint8_t>> LoadAsync(int lv, Engine::CancellationToken ct);
};

} // namespace Game
