#pragma once
// The monthly challenge: its month (absent before the first), the days completed in it in completion order, and the
// completed-day count the month gauge showed last.
#include <cstdint>
#include <optional>
#include <vector>

namespace Game::SaveData {

struct YearMonth {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    bool operator==(const YearMonth&) const = default;
};

struct DailyChallengeData {
    std::optional<YearMonth> ChallengingYearMonth;
    std::vector<std::int32_t> CompletedDays;
    std::int32_t CheckedGaugeProgress = 0;
};

} // namespace Game::SaveData
