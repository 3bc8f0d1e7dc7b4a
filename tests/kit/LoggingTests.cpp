/*
 * Checks the lines the logging calls hand to the engine log, and that the debug macros leave
 * nothing behind. A tap stores each line with its level number in front: 0 for information, 1 for
 * a warning and 2 for an error.
 */
#include "engine/core/Log.h"
#include "kit/DebugMeasureTime.h"
#include "kit/Logging.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using VerdiloxTeamQuil::Logging;

class LoggingTests : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
            lines.emplace_back(std::to_string(static_cast<int>(level)) + ":" + std::string(line));
        });
    }
    // The tap captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { Engine::Log::SetTap(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(LoggingTests, InfoPutsItsFilterBeforeTheMessageAndTheRestPassThrough) {
    Logging::Info("ab_pattern=3");
    Logging::Info("", "#Ads#");
    Logging::Warning("MaxSdk is not initialized");
    Logging::Error("bad");
    Logging::Exception(std::runtime_error("thrown"));
    Logging::Assertion("ignored");
    // Six calls give five lines because the assertion writes none. The count is asserted so that
    // the indexing below stays in range.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "0:#Info# ab_pattern=3");
    EXPECT_EQ(lines[1], "0:#Ads# ");
    EXPECT_EQ(lines[2], "1:MaxSdk is not initialized");
    EXPECT_EQ(lines[3], "2:bad");
    EXPECT_NE(lines[4].find("2:"), std::string::npos);
    EXPECT_NE(lines[4].find("thrown"), std::string::npos);
}

TEST_F(LoggingTests, DebugCallsAndTheStopwatchAreCompiledOutWithTheirArguments) {
    int evaluated = 0;
    auto message = [&] {
        ++evaluated;
        return std::string("never");
    };
    VERDILOX_DEBUG_LOG(message());
    VERDILOX_DEBUG_LOG(message(), "#Tag#");
    DEBUG_MEASURE_TIME_START();
    DEBUG_MEASURE_TIME_FINISH(message());
    // The macros must not evaluate their arguments here, so an argument must not do work the
    // program relies on.
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(lines.empty());
}

} // namespace
