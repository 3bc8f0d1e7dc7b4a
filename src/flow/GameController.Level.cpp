/*
 * Turns a play mode into the LevelInfo the loading code plays: a list row together with the level
 * numbers. The normal mode starts from the saved player level and the daily challenge from the
 * chosen day. Either way the list must be loaded first, because the lookup only reads the cached
 * pointer and throws when it is null. The hours since install are worked out here too, for the ad
 * setup.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "flow/LevelChoice.h"
#include "flow/LevelListLoader.h"
#include "kit/integration/RemoteConfig.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LocalDate.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

std::string FormatInstant(Engine::Ticks ticks) {
    const LocalDate::Date date = LocalDate::DateOf(ticks);
    const Engine::Ticks ofDay = ticks - LocalDate::StartOfDay(ticks);
    // Whole seconds since midnight, split below: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725
    // % 60 = 5, so 01:02:05.
    const auto seconds = ofDay / Engine::TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.Year, date.Month, date.Day, seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

} // namespace

Engine::Task<LevelInfo> GameController::CreateLevelInfoAsync(GameMode mode) {
    const int playerLevel = SaveData::PlayerDataSaver::Instance().Data().Level;
    if (mode == GameMode::Level) {
        if (!_levelListMasterJson)
            throw std::logic_error("LevelListMasterJson is not loaded.");
        const auto& levels = _levelListMasterJson->Levels;
        if (levels.empty())
            throw std::runtime_error("The level list has no levels.");
        // The result counts from 1 and must stay within the list's size, since the row is read at
        // loaded - 1 without a bounds check.
        const int loaded = LevelChoice::LoadedLevel(playerLevel, static_cast<int>(levels.size()),
                                                    LevelChoice::LoopStart(RemoteConfig::Int(Key::lvptn)));
        Engine::Log::Info(fmt::format("Load Level: {} -> {}", playerLevel, loaded));
        const auto& row = levels[static_cast<std::size_t>(loaded - 1)];
        co_return Game::LevelInfo{GameMode::Level, playerLevel, playerLevel, loaded, row.IsHard, row};
    }
    if (mode == GameMode::DailyChallenge) {
        if (!_dailyChallengeLevelListMasterJson)
            throw std::logic_error("_dailyChallengeLevelListMasterJson is not loaded.");
        const auto& levels = _dailyChallengeLevelListMasterJson->Levels;
        if (levels.empty())
            throw std::runtime_error("The daily-challenge level list has no levels.");
        const int index = LevelChoice::DailyChallengeIndex(DailyChallengeUtils::GetStartLevelInChallengingMonth(),
                                                           _dailyChallengeLevel, static_cast<int>(levels.size()));
        // The day takes the place of the displayed level, and index 0 is stored as loaded level 1.
        // The hard flag is false, so LoadAsync plays no hard overlay before the first stage.
        co_return Game::LevelInfo{GameMode::DailyChallenge,
                                  playerLevel,
                                  _dailyChallengeLevel,
                                  index + 1,
                                  false,
                                  levels[static_cast<std::size_t>(index)]};
    }
    throw std::out_of_range("mode");
}

// Fetches the list once; later calls return at once. If loading throws, the pointer stays null and
// the next call tries again.
Engine::Task<> GameController::LoadLevelListAsync(Token ct) {
    if (!_levelListMasterJson)
        _levelListMasterJson = co_await LevelListLoader::LoadLevelListAsync(ct);
}

int GameController::GetElapseHourSinceInstall() const {
    const Engine::Ticks now = Engine::Clock::Current().UtcNow();
    // Clamped before the cast: 90 minutes count as 1 hour, and a clock set back to before the
    // install gives 0.
    const auto hours = static_cast<int>(
        std::clamp<Engine::Ticks>((now - _installTime) / Engine::TicksPerHour, 0, std::numeric_limits<int>::max()));
    Engine::Log::Info(fmt::format("GetElapseHourSinceInstall: UtcNow {}, InstallTime {}, HoursSinceInstall {}",
                                  FormatInstant(now), FormatInstant(_installTime), hours));
    return hours;
}

} // namespace Game
