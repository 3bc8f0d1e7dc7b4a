/*
 * Stores install times as text and checks how the game controller reads them back as an instant.
 * The text is ten digits for year, month, day and hour; anything else gives 0 and one warning,
 * which a tap on the log counts. In a development build, empty text stands for the present moment
 * instead. Preferences, log tap, build flag and clock are global, so the test puts them back as it
 * goes.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "kit/BuildFlags.h"
#include "kit/PlayerPrefsWrapper.h"
#include "platform/Preferences.h"
#include "services/economy/LocalDate.h"

#include <gtest/gtest.h>

namespace {

using Game::GameController;

TEST(InstallTime, IsReadAsAnExactUtcHourAndAnythingElseIsTheSmallestInstant) {
    Platform::Preferences::Open();
    struct Case {
        const char* stored;
        Engine::Ticks expected;
        bool warns;
    };
    const Case cases[] = {
        {"2026010123", Game::LocalDate::FromDate(2026, 1, 1, 23), false},
        {"2024022900", Game::LocalDate::FromDate(2024, 2, 29, 0), false},
        {"", 0, true},
        {"2026023010", 0, true}, // 30 February
        {"2026010124", 0, true},
        {"202601012", 0, true},
        {"20260101231", 0, true},
        {"2026-10123", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game::PlayerPrefsWrapper::SetInstallTime(c.stored);
        int warnings = 0;
        // The tap refers to a counter that lives for one round of the loop, so it must be removed
        // before the round ends.
        Engine::Log::SetTap([&](Engine::Log::Level level, std::string_view line) {
            warnings += level == Engine::Log::Level::Warning && line.starts_with("Invalid install date format: ");
        });
        EXPECT_EQ(GameController::GetInstallTimeAsDateTime(), c.expected);
        Engine::Log::SetTap(nullptr);
        EXPECT_EQ(warnings, c.warns ? 1 : 0);
    }
    // A development build that has not stored an install yet counts from now.
    Engine::Clock::Install(std::make_unique<Engine::VirtualClock>());
    // Empty text gave 0 in the table above. With the flag on it gives the current time, and the
    // virtual clock keeps both readings equal.
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    Game::PlayerPrefsWrapper::SetInstallTime("");
    EXPECT_EQ(GameController::GetInstallTimeAsDateTime(), Engine::Clock::Current().UtcNow());
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
    Engine::Clock::Install(nullptr);
    Platform::Preferences::Close();
}

} // namespace
