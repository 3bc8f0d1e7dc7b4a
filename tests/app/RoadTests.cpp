// The level road of the real game on the headless host: boot, the start link, a level of two stages, and bad
// stage files and lists.
#include "GameRunFixture.h"
#include "data/Global.h"
#include "engine/render/Material.h"
#include "flow/Startup.h"
#include "kit/web2app/VantrelManager.h"
#include "platform/Services.h"
#include "services/economy/DailyRules.h"
#include "services/purchases/IAPManager.h"
#include "services/sound/SoundEffectManager.h"

#include <algorithm>
#include <fstream>

namespace Testing {
namespace {

// Startup is found through a part of the boot alone, so the sampler overwrites lastProgress while
// the object exists and leaves it once the object is gone. What remains is the text of the last
// drawn frame that still had a boot sequence.
TEST_F(GameRun, BootTellsItsLastStepAndHandsOverToTheGameScene) {
    std::string lastProgress;
    onDraw = [&] {
        // Null on frames without a boot sequence, such as the first picture and those after the
        // handover; the guard then keeps the last text instead of crashing.
        if (auto* boot = Engine::SceneManager::FindObjectOfType<Game::Startup::Startup>())
            lastProgress = boot->Progress();
    };
    Start();
    host->SetDraws(true); // the sampler runs in the drawing step
    ASSERT_TRUE(RunUntil([] { return Engine::SceneManager::Active().Name() == Game::GameScene::Name; }));
    EXPECT_EQ(lastProgress, "Loading scene...");
    EXPECT_NE(Vantrel::VantrelManager::Instance(), nullptr) << "the web-to-app client outlives the boot scene";
    EXPECT_EQ(Platform::Services::Device().Screen().Width, 540);
    EXPECT_EQ(Platform::Services::Device().Screen().Height, 960);
    EXPECT_TRUE(Engine::Materials::Exists("LiftShadow")) << "the board's materials outlive the engine's start";
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Controller()->PreviousState(), State::LoadHome);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::Time::VSyncCount(), 0) << "the loop paces itself at 30, not the display";
}

// The game runs on without a store: a product table that is missing or does not parse is told as a warning, the
// home comes, and a purchase fails at once.
TEST_F(GameRun, WithoutAUsableProductTableTheHomeComesAndAPurchaseFails) {
    const fs::path table = assets / "Settings" / "TeamQuilKit.IAPMaster.json";
    const struct {
        const char* name;
        const char* content; // none: no file
        const char* warning;
    } cases[] = {
        {"missing", nullptr, "The store is unavailable: IAPMaster not found"},
        {"damaged", "{\"Products\": [", "The product table is missing or damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is already gone is no error, so this also works in the second case,
        // after the first has left the folder without a table.
        fs::remove(table);
        // The stream is a temporary that flushes and closes at the end of the statement, so the
        // whole text is on disk before Start reads it.
        if (c.content)
            std::ofstream(table) << c.content;
        std::vector<std::string> warnings;
        // Set before Start so that lines from the boot are caught too. Error lines go to the
        // fixture's errors, which must stay empty; lines of every other level go to warnings, so
        // the search below may match any of those.
        Engine::Log::SetTap([&](Engine::Log::Level level, std::string_view line) {
            (level == Engine::Log::Level::Error ? errors : warnings).emplace_back(line);
        });
        Start();
        ASSERT_TRUE(RunUntilState(State::Home));
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
            return line.find(c.warning) != std::string::npos;
        })) << c.warning;
        // No frame runs between Purchase and the check, so the failure has to be raised inside the
        // call itself, and exactly once. A failure told on a later frame would leave the count at
        // 0.
        int failed = 0;
        const Engine::Subscription counted = Game::IAPManager::Instance().PurchaseFailed.Subscribe([&] { ++failed; });
        Game::IAPManager::Instance().Purchase(Game::IAPProduct::Gem1000);
        EXPECT_EQ(failed, 1);
        Stop();
    }
}

// The first picture is the loading view alone: the run's services and the boot sequence are built after it.
TEST_F(GameRun, TheFirstPictureComesBeforeTheServices) {
    // One entry for each drawn frame, in order, so that the order of pictures and services can be
    // read from the indexes.
    std::vector<std::pair<bool, bool>> drawn; // the loading view, the sound service
    onDraw = [&] {
        drawn.emplace_back(Engine::SceneManager::FindObjectOfType<Game::Startup::Loading>() != nullptr,
                           Engine::SceneManager::FindObjectOfType<Game::SoundEffectManager>(true) != nullptr);
    };
    Start();
    host->SetDraws(true);
    runtime->RunFrames(2);
    // Two frames must give exactly two pictures, and the list must be that long before it is
    // indexed. The first entry has the loading view without the sound service, the second has
    // both.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], std::make_pair(true, false));
    EXPECT_EQ(drawn[1], std::make_pair(true, true));
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Game::Startup::Startup>(), nullptr);
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Both runs share one data folder, and their order matters. The first start shows its own version
// alone; the second finds the version kept from the first and appends it without a separator, so
// 0.1.0 followed by 0.1.0 reads 0.1.00.1.0.
TEST_F(GameRun, TheVersionLineAddsTheVersionOfTheFirstStart) {
    for (const char* expected : {"0.1.0", "0.1.00.1.0"}) {
        Start();
        std::string version;
        // The condition also samples: it copies the text on each check while the loading view
        // exists, because the view may be gone by the time the game scene is active.
        ASSERT_TRUE(RunUntil([&] {
            if (auto* loading = Engine::SceneManager::FindObjectOfType<Game::Startup::Loading>())
                version = loading->VersionText();
            return Engine::SceneManager::Active().Name() == Game::GameScene::Name;
        }));
        EXPECT_EQ(version, expected);
        Stop();
    }
}

// A link ending in n leaves level n + 1 and ten coins for each level up to that one: 3 gives level
// 4 and 40 coins, and 2 in the next test gives level 3 and 30. The second start carries no link,
// so its values can come from the saves alone.
TEST_F(GameRun, TheStartLinkOnAFreshFolderLeavesLevelFourAndFortyCoins) {
    Start("plimvoke://vantrel/3");
    ASSERT_TRUE(RunUntilState(State::Home));
    Stop();
    Start();
    ASSERT_TRUE(RunUntil([] { return Controller() != nullptr; }));
    EXPECT_EQ(Player().Level, 4);
    EXPECT_EQ(Coins(), 40);
}

TEST_F(GameRun, AStartLinkWhileTheGameRunsChangesTheRecordsButNotTheState) {
    Start("", State::LoadLevel);
    ASSERT_TRUE(RunUntilState(State::LoadLevel));
    host->OpenLink("plimvoke://vantrel/2"); // while the first level loads
    // Enough frames for the link to be handled, yet few enough that the level is still loading,
    // which the last check relies on.
    runtime->RunFrames(3);
    EXPECT_EQ(Player().Level, 3);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Controller()->CurrentState(), State::LoadLevel);
}

// The frame counts spread the quit over boot and loading. Each run is stepped by hand up to its
// count; then the window is closed and the real loop is entered, which has to notice the close and
// return, or the test would hang here.
TEST_F(GameRun, QuittingAtAnyMomentEndsTheFlowsWithoutAnError) {
    for (int frames : {1, 5, 20, 40, 80, 200}) {
        SCOPED_TRACE(frames);
        Start("", State::LoadLevel, [] { Player().Level = 2; });
        runtime->RunFrames(frames);
        host->CloseWindow();
        runtime->Run();
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

// Each link breaks one part of the accepted form: a number too large, a number that is none, a
// foreign scheme, a foreign host. The runs share a data folder, so a link wrongly accepted would
// also show in the runs after it.
TEST_F(GameRun, ABadStartLinkChangesNothing) {
    for (const char* link : {"plimvoke://vantrel/11", "plimvoke://vantrel/x", "ftp://vantrel/3", "plimvoke://o/3"}) {
        SCOPED_TRACE(link);
        Start(link);
        ASSERT_TRUE(RunUntilState(State::Home));
        EXPECT_EQ(Player().Level, 1);
        EXPECT_EQ(Coins(), 0);
        Stop();
    }
}

TEST_F(GameRun, ALevelOfTwoStagesSlidesTheSecondInToRestAtZero) {
    Start("", State::LoadLevel, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_EQ(Controller()->LevelInfo()->LoadedLevel, 2);
    // A level runs at 60 frames a second where the home runs at 30, so a wait counted in frames
    // lasts half as long here as it does at home.
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    // The reference follows the stage without keeping it alive: it turns false once the stage is
    // destroyed, which is checked after the slide.
    Engine::Ref<Game::Stage> first = *Controller()->Stage();
    PlayStage();
    ASSERT_TRUE(RunUntilState(State::LoadNextStage));
    ASSERT_TRUE(RunUntilState(State::Game));
    EXPECT_FALSE(first) << "the cleared stage is gone after the slide";
    Game::Stage& second = *Controller()->Stage();
    auto* input = Engine::SceneManager::FindObjectOfType<Game::InputController>();
    // The cast turns the stage into the interface pointer the input controller hands out, so that
    // both sides of the comparison have one type and the same base address.
    EXPECT_EQ(input->BlockControl(), static_cast<Game::IBlockControl*>(&second)) << "the pointer drives the new one";
    // Compared exactly, without a tolerance: the slide has to end on zero itself and not merely
    // close to it.
    EXPECT_EQ(second.Transform().Position().x, 0.0f);
    EXPECT_EQ(Controller()->CurrentStageIndex(), 1);
    PlayStage();
    ASSERT_TRUE(RunUntilState(State::Result));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each case spoils one file, then starts level 2, which needs it. The loop must end by itself with
// a single error naming the file. The level 2 set at the start lives in memory, so finding level 1
// after a restart shows that the failed run wrote nothing.
TEST_F(GameRun, AMissingOrBrokenStageOrListEndsTheLoopNamingTheFileAndKeepsTheSaves) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"missing stage", [this] { fs::remove(assets / "Levels/Stages/RoomsOfTwo.bytes"); }, "RoomsOfTwo"},
        {"broken stage", [this] { std::ofstream(assets / "Levels/Stages/RoomsOfTwo.bytes") << "\xC1"; }, "RoomsOfTwo"},
        {"missing list", [this] { fs::remove(assets / "Levels/LevelList/LevelList_1.txt"); }, "LevelList_1.txt"},
        {"broken list", [this] { WriteList("{\"Levels\": 3"); }, "LevelList_1.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        Start("", State::LoadLevel, [] { Player().Level = 2; });
        ASSERT_TRUE(RunUntilLoopEnds());
        // Asserted rather than expected, since the next line reads the first error and an empty
        // list has none.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.named), std::string::npos) << errors.front();
        Stop();
        Start();
        ASSERT_TRUE(RunUntil([] { return Controller() != nullptr; }));
        EXPECT_EQ(Player().Level, 1) << "nothing was saved";
        // The fixture is rebuilt by hand so that the next case does not inherit this one's damage.
        // The closing SetUp also leaves a live fixture for the TearDown that the test framework
        // runs after the body.
        TearDown();
        SetUp();
    }
}

TEST_F(GameRun, TheTimeLimitRunsFromTheFirstMoveOnly) {
    WriteRemoteConfig(R"({"timelimit":"1"})");
    Start("", State::LoadLevel, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(120);
    EXPECT_EQ(Controller()->CurrentState(), State::Game) << "no move, no clock";
    Game::Stage& stage = *Controller()->Stage();
    Game::Block& block = *stage.BlockCollection().Blocks().front();
    // The move is reported straight to the stage and cancelled at once, leaving the block where it
    // was. Beginning a move is enough to start the clock, and cancelling it does not stop the
    // clock again.
    stage.OnBlockMoveBegin(block, block.Position(), glm::vec3(0), 0.5f);
    stage.OnBlockMoveCanceled();
    const double moved = Engine::Time::Now();
    // The budget is in frames: 70 seconds at 60 a second, ten more than the limit needs.
    ASSERT_TRUE(RunUntilState(State::TimeUp, 60 * 70));
    // The 120 idle frames above last about two seconds. A clock running from the start of the
    // stage would therefore give about 58 here, far outside the tolerance of 0.1.
    EXPECT_NEAR(Engine::Time::Now() - moved, 60.0, 0.1) << "the first stage's limit";
}

TEST_F(GameRun, ALevelLoadedWithoutTheTimeLimitHeaderHasNoLimitToRunOut) {
    // Pattern 17 plays under the paint header; its switch for the time limit is then not the level's.
    WriteRemoteConfig(R"({"lvptn":"17","timelimit":"1"})");
    Start("", State::LoadLevel, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(30);
    EXPECT_EQ(Controller()->CurrentState(), State::Game);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Runs the same fixture on the shipped levels instead of the small test list. Tests that call
// SetUp again between cases come back through this override, so the choice holds for every case.
class ShippedRun : public GameRun {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which would otherwise run with the flag at its
        // default.
        shippedLevels = true;
        GameRun::SetUp();
    }
};

// The road a new player takes: home, the first tutorial, three levels with their results and the rating, by taps
// and drags alone; a restart then finds the fourth level and the coins of every room placed.
TEST_F(ShippedRun, TheFirstThreeLevelsFromAFreshFolderLeaveLevelFourAndTheirCoins) {
    Start();
    // Counts the blocks of every stage played. Each pays one coin, so the sum is the balance
    // expected after the restart.
    int rooms = 0;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RunUntilState(State::Home));
        if (level == 2) {
            // The upgrade tutorial holds the home until its button is pressed; the list closes again.
            TapWhenShown("UIHomeTutorial", "Upgrade");
            TapWhenShown("UITodoList", "Close");
            ASSERT_TRUE(RunUntilState(State::Home));
        }
        TapWhenShown("UIHome", "Play");
        // Plays stages until the state after a clear is something other than LoadNextStage, so the
        // number of stages need not be known. Blocks are counted before the stage is played, while
        // it is certain to be the current one.
        do {
            ASSERT_TRUE(RunUntilPlaying());
            rooms += static_cast<int>(Controller()->Stage()->BlockCollection().Blocks().size());
            PlayStage();
            ASSERT_TRUE(RunUntil([] {
                return Controller()->CurrentState() != State::Game && Controller()->CurrentState() != State::Tutorial;
            }));
        } while (Controller()->CurrentState() == State::LoadNextStage);
        ASSERT_EQ(Controller()->CurrentState(), State::Result);
        // Clearing level 3 brings the rating before the result can be left. No star is tapped, and
        // the rating the dialog opens with is high enough to bring up the store's sheet.
        if (level == 3) {
            TapWhenShown("UIReviewDialog", "RateNow");
            TapWhenShown("UIReviewPrompt", "Close"); // the store's own review sheet
            TapWhenShown("UIThanks", "Ok");
        }
        TapWhenShown("UIResult", "Next");
    }
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(errors.empty()) << errors.front();
    Stop();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Player().Level, 4);
    EXPECT_EQ(Coins(), rooms);
}

TEST_F(ShippedRun, BothResultScreensAndTheGiftPayWhatTheyShow) {
    struct Case {
        const char* name;
        const char* remoteConfig;
        bool giftDue;
        const char* screen;
        const char* button;
        int bonus; // coins beyond one a room
    };
    const Case cases[] = {
        {"plain result", "{}", false, "UIResult", "Next", 0},
        {"second result", R"({"rsltreward2":"1"})", false, "UIResultV2", "Next", 0},
        {"gift", "{}", true, "UIResultGift", "Claim", Game::Global::ResultGiftCoin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRemoteConfig(c.remoteConfig);
        // Copied to a local so that the start callback captures a plain bool by value.
        const bool giftDue = c.giftDue;
        // Gift progress is set one short of its maximum, so that clearing this one level makes the
        // gift due.
        Start("", State::LoadLevel, [giftDue] {
            Player().Level = 2;
            if (giftDue)
                Game::SaveData::GiftProgressDataSaver::Instance().Data().Progress =
                    Game::GiftProgressUtils::GetMaxProgress() - 1;
        });
        int rooms = 0;
        // Shipped level 2 has three stages, and the count is fixed here; the wait for the result
        // fails if that number changes.
        for (int stage = 0; stage < 3; ++stage) {
            ASSERT_TRUE(RunUntilPlaying());
            rooms += static_cast<int>(Controller()->Stage()->BlockCollection().Blocks().size());
            PlayStage();
        }
        ASSERT_TRUE(RunUntilState(State::Result));
        TapWhenShown(c.screen, c.button);
        ASSERT_TRUE(RunUntilState(State::Home));
        EXPECT_EQ(Coins(), rooms + c.bonus);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
        // Coins are saved between starts. Without a fresh fixture the next case would begin with
        // this one's coins and its exact total would not match.
        TearDown();
        SetUp();
    }
}

TEST_F(ShippedRun, LevelsTwoAndThreeArePlayedByPointerThroughTheirThreeStages) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        // The level is set anew at each start and no coins are checked, so the two runs can share
        // one data folder.
        Start("", State::LoadLevel, [level] { Player().Level = level; });
        for (int stage = 0; stage < 3; ++stage) {
            ASSERT_TRUE(RunUntilPlaying());
            EXPECT_EQ(Controller()->CurrentStageIndex(), stage);
            PlayStage();
            // Stages count from zero: 0 and 1 lead to the next stage, and 2, the last, leads to
            // the result.
            ASSERT_TRUE(RunUntilState(stage < 2 ? State::LoadNextStage : State::Result));
        }
        Stop();
    }
}

} // namespace
} // namespace Testing
