/*
 * Runs the command-line tool inside the test program and checks what it leaves behind: its exit
 * code, the names in the capture folder and the files it must not touch. Most cases work in a
 * temporary folder of their own, where arguments are parsed into options, the tool runs on them
 * and the folder is then listed. The parser cases need no files and look at the variant that
 * parsing returns, either options or an exit with its code and text. Two cases start the tool's
 * scene themselves on a headless host and step its frames, so that they can look at live objects.
 */
#include "app/Launcher.h"
#include "app/Scenes.h"
#include "app/ToolCommand.h"
#include "app/ToolRunner.h"
#include "app/ToolScenes.h"
#include "debug/capture/CaptureFolder.h"
#include "debug/prototype/BlockMover.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "kit/BuildFlags.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Game;

// A copy of the game's assets with a level list of our own: level 3 has two stages; level 4 names a stage that is
// missing.
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it made over the six X's, so this has to be a writable array and
        // not a pointer to a literal. Each test gets a folder of its own.
        char pattern[] = "/tmp/plimvoke-tool-XXXXXX";
        _root = mkdtemp(pattern);
        const fs::path assets = FindAssets({});
        // A copy, since the asset store finds nothing that lies outside its folder.
        fs::copy(assets, _root / "assets", fs::copy_options::recursive);
        // Replaces the copied list. The stream is a temporary, so the file is closed and complete
        // at the end of this statement. Levels count from 1 in the order of the rows.
        std::ofstream(_root / "assets" / "Levels" / "LevelList" / "LevelList_1.txt") << R"({"Levels": [
            {"Stage": "1-1", "Stages": ["1-1"], "Times": [60], "IsHard": false},
            {"Stage": "2-1", "Stages": ["2-1"], "Times": [60], "IsHard": false},
            {"Stage": "3-1", "Stages": ["3-1", "3-2"], "Times": [90], "IsHard": false},
            {"Stage": "missing", "Stages": ["no-such-stage"], "Times": [], "IsHard": false}]})";
    }
    void TearDown() override {
        Engine::Log::SetFile("");
        // Takes the copied assets, the data folder and the pictures of the test with it.
        fs::remove_all(_root);
    }

    // Builds a command line as main would get it: the program's name in front, then the test's own
    // words, then the two folders that keep the run inside _root.
    ToolOptions Parse(std::vector<const char*> args) {
        args.insert(args.begin(), "plimvoke");
        const std::string data = (_root / "data").string();
        const std::string assets = (_root / "assets").string();
        // The arguments are bare pointers, so the two paths live in the fixture and not in this
        // function's locals. The next Parse replaces them.
        _kept = {data, assets};
        args.insert(args.end(), {"--data-dir", _kept[0].c_str(), "--assets", _kept[1].c_str()});
        auto parsed = ParseToolCommand(static_cast<int>(args.size()), args.data());
        EXPECT_TRUE(std::holds_alternative<ToolOptions>(parsed));
        // If the command was refused, the check above has recorded it and std::get throws, which
        // ends the test here.
        return std::get<ToolOptions>(parsed);
    }

    // Only names the folder; it exists once a run or a test has made it.
    fs::path Capture() const { return _root / "data" / "Capture"; }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        // With an error code in place of an exception, a folder that doesn't exist reads as one
        // with no pictures, which the SIGTERM test relies on.
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(Capture(), error))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    }

    fs::path _root;
    std::vector<std::string> _kept;
};

TEST_F(ToolFixture, CapturesATwoStageLevelByStageAndByLevel) {
    // Level 3 has the stages 3-1 and 3-2, so capturing by stage gives two pictures with the stage
    // number at the end.
    EXPECT_EQ(RunTool(Parse({"capture", "stages", "--first", "3", "--last", "3"})), 0);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Level_3_1.png", "Level_3_2.png"}));
    EXPECT_EQ(RunTool(Parse({"capture", "levels", "--first", "2", "--last", "3"})), 0);
    // The stage pictures of the first run are still there beside the two new ones. A dot sorts
    // before an underscore, hence Level_3.png ahead of Level_3_1.png.
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Level_2.png", "Level_3.png", "Level_3_1.png", "Level_3_2.png"}));
    // The tool's own data folder, never the game's, and its development mode ends with it.
    EXPECT_FALSE(fs::exists(_root / "data" / "savedata"));
    EXPECT_FALSE(VerdiloxTeamQuil::BuildFlags::IsDevelopment());
    // The pictures were drawn three stages wide; a game after them on a host that does not draw sees its own screen.
    Engine::HeadlessHost host({540, 960});
    // The camera's screen size is asked for without a camera, so a width of 3 x 540 = 1620 left
    // over from the capture would show here.
    EXPECT_EQ(Engine::Camera::ScreenSize(), glm::ivec2(540, 960));
}

TEST_F(ToolFixture, ALevelsPictureCarriesItsCaption) {
    // The scene is run by hand instead of through RunTool, because the label can be read only
    // while the scene is alive.
    ToolOptions options = Parse({"capture", "levels", "--first", "3", "--last", "3"});
    Engine::Assets::SetRoot(*options.assets);
    Dev::CaptureFolder::Use(Capture());
    Engine::HeadlessHost host({1620, 960});
    Engine::Runtime runtime(host, Engine::FrameSteps{});
    Scenes::Register();
    // The tool's scene is registered with its options before Start asks for it by name.
    ToolScenes::Register(options);
    runtime.Start(ToolScenes::Name);
    runtime.RunFrames(3);
    const auto labels = Engine::SceneManager::FindObjectsOfType<Engine::Label>();
    const auto caption =
        std::ranges::find_if(labels, [](const Engine::Label* l) { return l->GameObject().Name() == "LevelText"; });
    // Also keeps the next line from reading through the end iterator when no such label exists.
    ASSERT_NE(caption, labels.end());
    EXPECT_EQ((*caption)->Text(), "Level 3");
    runtime.Stop();
    // Takes back the folder set above, so that later tests in the same program don't inherit it.
    Dev::CaptureFolder::Use(std::nullopt);
}

TEST_F(ToolFixture, WritesTheThirteenBlockShapes) {
    EXPECT_EQ(RunTool(Parse({"capture", "blocks"})), 0);
    std::vector<std::string> expected;
    for (int k = 1; k <= 13; ++k)
        expected.push_back(std::to_string(k) + ".png");
    // Sorted as text, like Pictures does, and not by number: 1.png, 10.png, 11.png, 12.png,
    // 13.png, 2.png and so on.
    std::ranges::sort(expected);
    EXPECT_EQ(Pictures(), expected);
}

TEST_F(ToolFixture, FailsOnAStageThatCannotBeReadOrAPictureThatCannotBeWritten) {
    // Level 4 is the row whose stage doesn't exist. Parsing accepts the command, so the failure
    // must come from the run.
    EXPECT_EQ(RunTool(Parse({"capture", "stages", "--first", "4", "--last", "4"})), 1);
    // A folder where the first picture would go: no file can be written there.
    fs::create_directories(Capture() / "1.png");
    EXPECT_EQ(RunTool(Parse({"capture", "blocks"})), 1);
    // The run must end at the first picture it can't write, and not go on to the second.
    EXPECT_FALSE(fs::exists(Capture() / "2.png"));
}

TEST_F(ToolFixture, EveryCaptureEndsWithAnErrorWhenItsFolderCannotBeMade) {
    // A file where the capture folder would be.
    fs::create_directories(_root / "data");
    std::ofstream(Capture()) << "a player's own file";
    // One command for each kind of capture, and a prototype with a picture, as each of them needs
    // the folder.
    const std::vector<std::vector<const char*>> runs = {{"capture", "blocks"},
                                                        {"capture", "levels", "--first", "1", "--last", "1"},
                                                        {"capture", "stages", "--first", "1", "--last", "1"},
                                                        {"capture", "floors", "--house", "1"},
                                                        {"prototype", "floors", "--picture", "0.1"}};
    for (const std::vector<const char*>& run : runs)
        EXPECT_EQ(RunTool(Parse(run)), 1) << run[0] << " " << run[1];
    // The run may neither delete the file nor put a folder in its place.
    EXPECT_TRUE(fs::is_regular_file(Capture()));
}

TEST_F(ToolFixture, KeepsEveryFolderItDidNotMake) {
    // A file inside a folder "tool" that was there before the run.
    const fs::path own = _root / "data" / "tool" / "mine.txt";
    fs::create_directories(own.parent_path());
    std::ofstream(own) << "kept";
    EXPECT_EQ(RunTool(Parse({"capture", "blocks"})), 0);
    EXPECT_TRUE(fs::exists(own));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(_root / "data"))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    // The exact list shows both that the old folder is kept and that the run leaves nothing behind
    // except its pictures' folder.
    EXPECT_EQ(names, (std::vector<std::string>{"Capture", "tool"}));
}

TEST_F(ToolFixture, StopsCleanlyOnSigterm) {
    // A picture far off on the virtual clock: the run is still making frames when the signal comes.
    const ToolOptions options = Parse({"prototype", "floors", "--picture", "1000000"});
    // The signal goes to the whole process after 300 real milliseconds. RunTool has to be handling
    // it by then, since the default action of SIGTERM would end the test program itself.
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(::getpid(), SIGTERM);
    });
    const auto began = std::chrono::steady_clock::now();
    const int status = RunTool(options);
    // Joined before any check, because destroying a thread that is still joinable ends the
    // program.
    stopper.join();
    // The shell's convention for an end by signal: with SIGTERM as 15 this is 143.
    EXPECT_EQ(status, 128 + SIGTERM);
    // Real time, not the virtual clock: the run must stop soon after the signal instead of working
    // its way to the picture.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(ToolFixture, CapturesEachRoomOfAHouseAlone) {
    EXPECT_EQ(RunTool(Parse({"capture", "floors", "--house", "2"})), 0);
    std::vector<std::string> expected;
    // Padded to two digits, so Room02 comes before Room10 and the list needs no sorting, unlike
    // that of the block shapes.
    for (int room = 1; room <= 18; ++room)
        expected.push_back(fmt::format("floor_House2_Room{:02}.png", room));
    EXPECT_EQ(Pictures(), expected);
}

TEST_F(ToolFixture, EachPrototypeRunsWithoutAWindowForOnePicture) {
    for (const char* kind : {"blocks", "children", "floors"})
        EXPECT_EQ(RunTool(Parse({"prototype", kind, "--picture", "0.5"})), 0) << kind;
    // The three runs share one folder, so their pictures add up and each kind must have its own
    // file name.
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{"prototype_blocks.png", "prototype_children.png", "prototype_floors.png"}));
    // The sofa has a handful of looks, not a hundred.
    EXPECT_EQ(RunTool(Parse({"prototype", "children", "--child", "100", "--picture", "0.5"})), 1);
}

TEST(ToolCommand, RefusesAFirstLevelBelowOneAndExplainsItsOptions) {
    // The count passed to the parser below must match this array: five words here, four for the
    // help and two for the bare command.
    const char* zero[] = {"plimvoke", "capture", "levels", "--first", "0"};
    const auto refused = ParseToolCommand(5, zero);
    ASSERT_TRUE(std::holds_alternative<LaunchExit>(refused));
    EXPECT_NE(std::get<LaunchExit>(refused).code, 0);
    const char* help[] = {"plimvoke", "capture", "stages", "--help"};
    const auto shown = ParseToolCommand(4, help);
    ASSERT_TRUE(std::holds_alternative<LaunchExit>(shown));
    // Asking for help also ends the launch, but as a success, while a refusal carries a code other
    // than 0.
    EXPECT_EQ(std::get<LaunchExit>(shown).code, 0);
    EXPECT_NE(std::get<LaunchExit>(shown).text.find("--first"), std::string::npos);
    const char* bare[] = {"plimvoke", "capture"};
    // A command without its kind is refused as well.
    EXPECT_NE(std::get<LaunchExit>(ParseToolCommand(2, bare)).code, 0);
}

TEST(ToolCommand, TakesTheFoldersOnEitherSideOfTheCommand) {
    using Args = std::vector<const char*>;
    // The same three settings before the command, after it, and split around it with the folder
    // joined on by "=".
    for (const Args& args : {Args{"plimvoke", "--data-dir", "/d", "--size", "64x48", "capture", "blocks"},
                             Args{"plimvoke", "capture", "blocks", "--data-dir", "/d", "--size", "64x48"},
                             Args{"plimvoke", "--data-dir=/d", "capture", "blocks", "--size", "64x48"}}) {
        const int argc = static_cast<int>(args.size());
        ASSERT_TRUE(IsToolCommand(argc, args.data())) << args[1];
        const auto parsed = ParseToolCommand(argc, args.data());
        // The text is read only if the check fails, and then the variant holds the exit, so this
        // std::get can't throw.
        ASSERT_TRUE(std::holds_alternative<ToolOptions>(parsed)) << std::get<LaunchExit>(parsed).text;
        const ToolOptions& options = std::get<ToolOptions>(parsed);
        EXPECT_EQ(options.kind, ToolKind::CaptureBlocks);
        EXPECT_EQ(options.dataDir, fs::path("/d"));
        EXPECT_EQ(options.size, glm::ivec2(64, 48));
    }
    // A folder named like a tool is a folder, and the game's own words are no tool.
    for (const Args& args : {Args{"plimvoke", "--data-dir", "capture"}, Args{"plimvoke", "--dev", "x://y"},
                             Args{"plimvoke", "editor", "capture"}})
        EXPECT_FALSE(IsToolCommand(static_cast<int>(args.size()), args.data())) << args.back();
}

TEST(ToolCommand, RefusesAnEmptyOrBadPaletteForTheHeldBlock) {
    // Nothing at all, a separator with no colours, five hex digits where the good palette has six,
    // and a colour by name.
    for (const char* colors : {"", ",", "#12345", "red"}) {
        const char* args[] = {"plimvoke", "prototype", "blocks", "--held-colors", colors};
        const auto refused = ParseToolCommand(5, args);
        ASSERT_TRUE(std::holds_alternative<LaunchExit>(refused)) << colors;
        EXPECT_NE(std::get<LaunchExit>(refused).code, 0) << colors;
    }
    const char* good[] = {"plimvoke", "prototype", "blocks", "--held-colors", "#FF0000,#00ff00", "--grid", "0.5"};
    const ToolOptions options = std::get<ToolOptions>(ParseToolCommand(7, good));
    // Each pair of hex digits becomes a value from 0 to 1, in either case of letters: FF is 255 /
    // 255 = 1. Alpha, which isn't given, comes out as 1.
    EXPECT_EQ(options.prototype.Block.childColors, (std::vector<glm::vec4>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
    EXPECT_EQ(options.prototype.Block.gridSize, 0.5f);
    // No picture is asked for here, so the prototype is one to be used by hand.
    EXPECT_TRUE(RunsInWindow(options));
    const char* help[] = {"plimvoke", "prototype", "floors", "--help"};
    EXPECT_NE(std::get<LaunchExit>(ParseToolCommand(4, help)).text.find("--total-time"), std::string::npos);
}

// The block prototype by the pointer: picked up it takes the held colours; set down on its outline it snaps there
// and keeps them; carried away and set down it takes back its own.
TEST(BlockPrototype, IsCarriedByThePointerOntoItsOutline) {
    Engine::Assets::SetRoot(FindAssets({}));
    Engine::HeadlessHost host({960, 720});
    Engine::Runtime runtime(host, Engine::FrameSteps{});
    // Parsed without options, so the prototype has its default positions and colours, which the
    // checks below read from here instead of repeating them.
    ToolOptions options = std::get<ToolOptions>([] {
        const char* args[] = {"plimvoke", "prototype", "blocks"};
        return ParseToolCommand(3, args);
    }());
    Scenes::Register();
    ToolScenes::Register(options);
    runtime.Start(ToolScenes::Name);
    runtime.RunFrames(2);
    auto* mover = Engine::SceneManager::FindObjectOfType<Dev::BlockMover>();
    ASSERT_TRUE(mover);
    const Engine::Camera& camera = *Engine::Camera::Main();
    // The pointer works in screen points, so each world position goes through the camera and loses
    // its depth.
    auto screen = [&camera](glm::vec3 world) { return glm::vec2(camera.WorldToScreenPoint(world)); };
    // Reads the colour afresh at each call, so the same check serves before, during and after a
    // drag.
    auto firstColor = [mover] {
        return mover->GameObject().GetComponentsInChildren<Engine::MeshRenderer>().front()->Color();
    };
    const glm::vec4 own = firstColor();
    const glm::vec3 start = mover->Transform().Position();
    const glm::vec3 target = options.prototype.Block.correctPositions.front();

    // Grab the first piece at its top, carry it to the outline's first square, a little off, and let go.
    host.Press(screen(start + glm::vec3(0, 0.3f, 0)));
    runtime.RunFrames(2);
    EXPECT_TRUE(mover->IsDragging());
    EXPECT_EQ(firstColor(), options.prototype.Block.childColors.front());
    // Off by 0.2 and 0.1 on the ground, about 0.22 in all, so only a snap can bring the piece
    // exactly onto the target.
    host.Move(screen(target + glm::vec3(0.2f, 0, 0.1f)));
    runtime.RunFrames(2);
    // A carried piece is lifted above the height it lay at.
    EXPECT_GT(mover->Transform().Position().y, start.y);
    host.Release(screen(target + glm::vec3(0.2f, 0, 0.1f)));
    runtime.RunFrames(2);
    EXPECT_FALSE(mover->IsDragging());
    // Compared exactly: the snap has to set the position itself and not just come near it.
    EXPECT_EQ(mover->Transform().Position(), target);
    EXPECT_EQ(firstColor(), options.prototype.Block.childColors.front());

    // Grabbed again at its new place, since the piece no longer lies at its start.
    host.Press(screen(target + glm::vec3(0, 0.3f, 0)));
    runtime.RunFrames(2);
    host.Move(screen(start));
    runtime.RunFrames(2);
    host.Release(screen(start));
    runtime.RunFrames(2);
    // Set down away from the outline, it lies exactly where it began and has its own colour again.
    EXPECT_EQ(mover->Transform().Position(), start);
    EXPECT_EQ(firstColor(), own);
    runtime.Stop();
}

} // namespace
