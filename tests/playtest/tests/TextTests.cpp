// The test player on the texts: translations are data, so a stray brace beside every hole of every text, in any
// language, must neither stop a screen nor reach the log as an error.
#include "playtest/driver/Commands.h"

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

TEST(Texts, TheTourPassesWithAStrayBraceBesideEveryHole) {
    std::string pattern = (fs::temp_directory_path() / "playtest-texts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path shipped = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
    fs::copy(shipped, root / "assets", fs::copy_options::recursive);
    BreakEveryHole(root / "assets" / "Localization" / "LocalizationText.txt");
    fs::create_directories(root / "data");
    Playtest::SessionOptions options;
    options.dataDir = root / "data";
    options.assets = root / "assets";
    const Playtest::TourOutcome tour = Playtest::Tour(options, root / "shots");
    std::string problems;
    for (const std::string& problem : tour.problems)
        problems += problem + "\n";
    EXPECT_TRUE(tour.ok) << problems;
    fs::remove_all(root);
}

} // namespace
} // namespace Testing
