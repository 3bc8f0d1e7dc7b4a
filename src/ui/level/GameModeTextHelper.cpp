/*
 * Builds a level's name by filling its number into a localized pattern. For a daily challenge the
 * level is the day, and the month is asked of DailyChallengeUtils, so the result depends on the
 * challenge state at the time of the call.
 */
#include "ui/level/GameModeTextHelper.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "services/economy/DailyRules.h"

#include <array>
#include <stdexcept>

namespace Game::UI::GameModeTextHelper {

namespace {

std::string Localized(std::string_view key, int number) {
    return VerdiloxTeamQuil::FillText(VerdiloxTeamQuil::LocalizationManager::Instance().Get(key),
                                      {std::to_string(number)});
}

} // namespace

std::string GetLevelTextWord(GameMode mode, int level) {
    switch (mode) {
    case GameMode::Level:
        return Localized("LEVEL", level);
    case GameMode::DailyChallenge: {
        const std::string month = VerdiloxTeamQuil::LocalizationManager::Instance().Get(
            ConvertMonthLocalizeKey(DailyChallengeUtils::GetChallengingMonth()));
        return month + " " + Localized("DATE_DAY", level);
    }
    }
    // Reached only by a value outside the cases above, such as a bad cast, since both cases
    // return.
    throw std::out_of_range("mode");
}

std::string ConvertMonthLocalizeKey(int month) {
    static constexpr std::array<const char*, 12> keys = {"DATE_JAN", "DATE_FEB", "DATE_MAR", "DATE_APR",
                                                         "DATE_MAY", "DATE_JUN", "DATE_JUL", "DATE_AUG",
                                                         "DATE_SEP", "DATE_OCT", "DATE_NOV", "DATE_DEC"};
    if (month < 1 || month > 12)
        throw std::out_of_range("month");
    // Months count from 1 and the array from 0, so 3 gives keys[2], DATE_MAR. The range check must
    // come first: operator[] checks nothing, and month 0 would wrap to a huge index.
    return keys[static_cast<std::size_t>(month - 1)];
}

} // namespace Game::UI::GameModeTextHelper
