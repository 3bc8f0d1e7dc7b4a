/*
 * Feeds links to the start level parser and compares both the level and the warnings logged on the
 * way. The scheme, the host and the first part of the path decide; further path parts and the
 * query are ignored.
 */
#include "engine/core/Log.h"
#include "flow/StartLink.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(StartLink, OnlyAVantrelLinkWithALevelFromOneToTenStarts) {
    struct Case {
        std::string url;
        std::optional<int> level;
        std::string warning; // empty: no warning at all
    };
    // A number outside 1 to 10 is named in the warning. Text that is no number, or a number too
    // large for an int, gets the shorter one. A foreign host is turned away without a warning.
    const std::vector<Case> cases = {
        {"plimvoke://vantrel/3", 3, ""},
        {"plimvoke://vantrel/10", 10, ""},
        {"https://vantrel/1?web2App=abc", 1, ""},
        {"http://vantrel/7/more", 7, ""},
        {"plimvoke://vantrel/11", std::nullopt, "Start level is invalid: 11"},
        {"plimvoke://vantrel/0", std::nullopt, "Start level is invalid: 0"},
        {"plimvoke://vantrel/abc", std::nullopt, "Start level is invalid."},
        {"plimvoke://vantrel/", std::nullopt, "Start level is invalid."},
        {"plimvoke://vantrel/99999999999", std::nullopt, "Start level is invalid."},
        {"plimvoke://other/3", std::nullopt, ""},
        {"ftp://vantrel/3", std::nullopt, "Invalid URL scheme: ftp"},
        {"not a link", std::nullopt, "Invalid URL: not a link"},
        {"", std::nullopt, "Invalid URL: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> warnings;
        Engine::Log::SetTap([&](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Warning)
                warnings.emplace_back(line);
        });
        EXPECT_EQ(Game::StartLink::StartLevel(c.url), c.level);
        Engine::Log::SetTap(nullptr);
        // GoogleTest evaluates the streamed message only on failure, so front() is not called on
        // an empty list.
        if (c.warning.empty())
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        else
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    }
}

} // namespace
