#include "app/Launcher.h"
#include "app/ToolCommand.h"
#include "app/ToolRunner.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Game;

// A copy of the game's assets with a level list of our own: level 3 has two stages; level 4 names a stage that is
// missing.
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/plimvoke-tool-XXXXXX";
        _root = mkdtemp(pattern);
        const fs::path assets = FindAssets({});
        // A copy, since the asset store finds nothing that lies outside its folder.
        fs::copy(assets, _root / "assets", fs::copy_options::recursive);
        std::ofstream(_root / "assets" / "Levels" / "LevelList" / "LevelList_1.txt") << R"({"Levels": [
            {"Stage": "1-1", "Stages": ["1-1"], "Times": [60], "IsHard": false},
            {"Stage": "2-1", "Stages": ["2-1"], "Times": [60], "IsHard": false},
            {"Stage": "3-1", "Stages": ["3-1", "3-2"], "Times": [90], "IsHard": false},
            {"Stage": "missing", "Stages": ["no-such-stage"], "Times": [], "IsHard": false}]})";
    }
    void TearDown() override {
        Engine::Log::SetFile("");
        fs::remove_all(_root);
    }

    ToolOptions Parse(std::vector<const char*> args) {
        args.insert(args.begin(), "plimvoke");
        const std::string data = (_root / "data").string();
        const std::string assets = (_root / "assets").string();
        _kept = {data, assets};
        args.insert(args.end(), {"--data-dir", _kept[0].c_str(), "--assets", _kept[1].c_str()});
        auto parsed = ParseToolCommand(static_cast<int>(args.size()), args.data());
        EXPECT_TRUE(std::holds_alternative<ToolOptions>(parsed));
        return std::get<ToolOptions>(parsed);
    }

    fs::path Capture() const { return _root / "data" / "Capture"; }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(Capture(), error))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    fs::path _root;
    std::vector<std::string> _kept;
};

TEST_F(ToolFixture, CapturesATwoStageLevelByStageAndByLevel) {
    EXPECT_EQ(RunTool(Parse({"capture", "stages", "--first", "3", "--last", "3"})), 0);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Level_3_1.png", "Level_3_2.png"}));
    EXPECT_EQ(RunTool(Parse({"capture", "levels", "--first", "2", "--last", "3"})), 0);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Level_2.png", "Level_3.png", "Level_3_1.png", "Level_3_2.png"}));
    // The tool's own data folder, never the game's.
    EXPECT_FALSE(fs::exists(_root / "data" / "savedata"));
}

TEST_F(ToolFixture, WritesTheThirteenBlockShapes) {
    EXPECT_EQ(RunTool(Parse({"capture", "blocks"})), 0);
    std::vector<std::string> expected;
    for (int k = 1; k <= 13; ++k)
        expected.push_back(std::to_string(k) + ".png");
    std::ranges::sort(expected);
    EXPECT_EQ(Pictures(), expected);
}

TEST_F(ToolFixture, FailsOnAStageThatCannotBeReadOrAPictureThatCannotBeWritten) {
    EXPECT_EQ(RunTool(Parse({"capture", "stages", "--first", "4", "--last", "4"})), 1);
    // A folder where the first picture would go: no file can be written there.
    fs::create_directories(Capture() / "1.png");
    EXPECT_EQ(RunTool(Parse({"capture", "blocks"})), 1);
    EXPECT_FALSE(fs::exists(Capture() / "2.png"));
}

TEST(ToolCommand, RefusesAFirstLevelBelowOneAndExplainsItsOptions) {
    const char* zero[] = {"plimvoke", "capture", "levels", "--first", "0"};
    const auto refused = ParseToolCommand(5, zero);
    ASSERT_TRUE(std::holds_alternative<LaunchExit>(refused));
    EXPECT_NE(std::get<LaunchExit>(refused).code, 0);
    const char* help[] = {"plimvoke", "capture", "stages", "--help"};
    const auto shown = ParseToolCommand(4, help);
    ASSERT_TRUE(std::holds_alternative<LaunchExit>(shown));
    EXPECT_EQ(std::get<LaunchExit>(shown).code, 0);
    EXPECT_NE(std::get<LaunchExit>(shown).text.find("--first"), std::string::npos);
    const char* bare[] = {"plimvoke", "capture"};
    EXPECT_NE(std::get<LaunchExit>(ParseToolCommand(2, bare)).code, 0);
}

} // namespace
