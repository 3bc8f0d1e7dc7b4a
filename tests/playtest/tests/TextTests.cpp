// The test player on the texts: translations are data, so a stray brace beside every hole of every text must neither
// stop a screen nor reach the log as an error; and without a store every price reads "Loading..." for good, which
// must fit its button as a price does.
#include "playtest/driver/Commands.h"
#include "support/Folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Each text of the table with a brace of each kind after its first hole: "Resets in {0}}{".
void BreakEveryHole(const fs::path& table) {
    std::ifstream in(table);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        for (std::size_t hole = line.find("{0}"); hole != std::string::npos; hole = line.find("{0}", hole + 5)) {
            line.insert(hole + 3, "}{");
        }
        out << line << '\n';
    }
    in.close();
    std::ofstream(table) << out.str();
}

// A copy of the shipped assets in a fresh folder, with a data folder beside it, for one tour.
class Texts : public ::testing::Test {
protected:
    void SetUp() override {
        root = FreshFolder("playtest-texts");
        fs::copy(ShippedAssets(), root / "assets", fs::copy_options::recursive);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    void ExpectTourPasses(const std::string& language) {
        Playtest::SessionOptions options;
        options.dataDir = root / "data";
        options.assets = root / "assets";
        options.language = language;
        const Playtest::TourOutcome tour = Playtest::Tour(options, root / "shots");
        std::string problems;
        for (const std::string& problem : tour.problems)
            problems += problem + "\n";
        EXPECT_TRUE(tour.ok) << problems;
    }

    fs::path root;
};

TEST_F(Texts, TheTourPassesWithAStrayBraceBesideEveryHole) {
    BreakEveryHole(root / "assets" / "Localization" / "LocalizationText.txt");
    ExpectTourPasses("en");
}

// German has the longest word for it.
TEST_F(Texts, WithAProductTableThatDoesNotParseTheTourPassesWithEveryPriceLoading) {
    std::ofstream(root / "assets" / "Settings" / "TeamQuilKit.IAPMaster.json") << "{\"Products\": [";
    ExpectTourPasses("de");
}

} // namespace
} // namespace Testing
