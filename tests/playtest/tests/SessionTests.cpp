// A session stops as the game's process would end: what a run did to the stand-ins and the language it asked for
// do not meet the session after it.
#include "platform/Services.h"
#include "platform/desktop/StandIns.h"
#include "playtest/driver/Session.h"
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Desktop::Answer;

// A data folder of its own, and the process's LANGUAGE put back whatever the test did.
class SessionStop : public ::testing::Test {
protected:
    void SetUp() override {
        data = FreshFolder("playtest-session");
        if (const char* language = std::getenv("LANGUAGE"))
            outerLanguage = language;
    }
    void TearDown() override {
        Platform::Services::Reset();
        if (outerLanguage)
            ::setenv("LANGUAGE", outerLanguage->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
        fs::remove_all(data);
    }

    fs::path data;
    std::optional<std::string> outerLanguage;
};

TEST_F(SessionStop, LeavesNeitherAStandInFaultNorItsLanguage) {
    ::setenv("LANGUAGE", "en", 1);
    Playtest::SessionOptions options;
    options.dataDir = data;
    options.assets = ShippedAssets();
    options.language = "de";
    Playtest::Session session(options);
    ASSERT_TRUE(session.Start()) << ::testing::PrintToString(session.Problems());
    session.Frame();
    EXPECT_STREQ(std::getenv("LANGUAGE"), "de");
    // Faults as the monkey's chaos leaves them when a run ends in the middle of one.
    Platform::Desktop::Current().Ads.LoadAnswer = Answer::Silent;
    Platform::Desktop::Current().Store.ConnectAnswer = Answer::Fails;
    session.Stop();

    EXPECT_EQ(Platform::Desktop::Current().Ads.LoadAnswer, Answer::Promptly);
    EXPECT_EQ(Platform::Desktop::Current().Store.ConnectAnswer, Answer::Promptly);
    EXPECT_STREQ(std::getenv("LANGUAGE"), "en");
}

} // namespace
} // namespace Testing
