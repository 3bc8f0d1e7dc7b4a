/*
 * Plays stages in the footage scene without a window and checks the phase reached, the cards, the
 * framing and the failure left by a stage that cannot be read. A test fills in the settings and
 * hands them to Start, which registers the scenes and starts the footage one. From then on time
 * passes only as the test runs frames, while keys and pointer go in through the host. Each frame
 * ends up in Draw, which lays out the canvases or, when Shoot has asked for it, paints a picture.
 * The palette is tested by itself at the end, without a scene.
 */
#include "app/DataFolder.h"
#include "app/Launcher.h"
#include "app/Scenes.h"
#include "app/ToolCommand.h"
#include "app/ToolScenes.h"
#include "control/CameraSystem.h"
#include "debug/ToolRun.h"
#include "debug/creative/UICreativeCard.h"
#include "debug/creative/UIHand.h"
#include "debug/footage/CreativeController.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/GlContext.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "kit/BuildFlags.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "playtest/solver/StagePlayer.h"
#include "ui/result/UIResult.h"
#include "ui/widgets/UISimpleDialog.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Game;

constexpr glm::ivec2 Size{540, 960};

// The footage scene on the headless host, drawn into pictures under $PLIMVOKE_FOOTAGE_SHOTS when it is set.
class FootageFixture : public ::testing::Test {
protected:
    // Order matters: the data folder is prepared and set before the preferences open, and the
    // graphics context exists before the drawer that uses it. If an ASSERT fails here the test
    // body is skipped but TearDown still runs, so TearDown must cope with members that were not
    // made.
    void SetUp() override {
        // A writable array and not a pointer to a literal, because mkdtemp replaces the X's in
        // place.
        char pattern[] = "/tmp/plimvoke-footage-XXXXXX";
        _root = mkdtemp(pattern);
        Engine::Assets::SetRoot(FindAssets({}));
        DataFolder::Prepare(_root / "tool");
        Platform::DataFolder::Set(_root / "tool");
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
        RegisterStartHooks();
        Platform::Preferences::Open();
        Dev::ToolRun::Reset();
        std::string error;
        _context = Engine::GlContext::CreateHidden(Size, error);
        ASSERT_TRUE(_context) << error;
        _drawer = std::make_unique<Engine::FrameDrawer>();
        _host = std::make_unique<Engine::HeadlessHost>(Size);
        _host->SetDraws(true);
        // The runtime refers to the host and its draw step calls back into this fixture, so it has
        // to go before either of them.
        _runtime = std::make_unique<Engine::Runtime>(*_host, Engine::FrameSteps{.draw = [this] { Draw(); }});
    }
    void TearDown() override {
        // Takes things down in the reverse order: the runtime before the host it runs on, the
        // drawer before its graphics context, and the preferences before the folder is removed.
        if (_runtime)
            _runtime->Stop();
        _runtime.reset();
        _host.reset();
        _drawer.reset();
        _context.reset();
        Platform::Preferences::Close();
        Platform::DataFolder::Set(std::nullopt);
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
        Engine::Log::SetFile("");
        fs::remove_all(_root);
    }

    // The scenes must be registered before the runtime can start one by name. After three frames
    // the tests look for the controller.
    void Start(const Dev::CreativeSettings& settings) {
        ToolOptions options;
        options.kind = ToolKind::Footage;
        options.footage = settings;
        Scenes::Register();
        ToolScenes::Register(options);
        _runtime->Start(ToolScenes::Name);
        Frames(3);
    }
    // A file that cannot be opened gives an empty list, not an error, so a wrong name shows up
    // later as a stage that does not load.
    static std::vector<std::uint8_t> Stage(const std::string& name) {
        std::ifstream in(FindAssets({}) / "Levels" / "Stages" / (name + ".bytes"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Frames(int count) { _runtime->RunFrames(count); }
    // Runs one frame whether or not a picture is wanted, so a test takes the same number of frames
    // either way.
    void Shoot(const std::string& name) {
        if (const char* folder = std::getenv("PLIMVOKE_FOOTAGE_SHOTS"))
            _shot = fs::path(folder) / (name + ".png");
        Frames(1);
    }
    // Without a picture to take the canvases are still laid out, as presses need to know where
    // things lie. A request is cleared once it has been met, so each gives one picture.
    void Draw() {
        if (!_shot) {
            Engine::Canvas::BuildAll();
            return;
        }
        _drawer->Draw(Size);
        _drawer->Renderer().Capture(_shot->string());
        _shot.reset();
    }
    static bool ResultShown() {
        const auto* dialog = UI::UIResult::Instance()->GameObject().GetComponentInChildren<UI::UISimpleDialog>(true);
        return dialog && dialog->IsShow();
    }
    static Dev::CreativeController& Controller() {
        return *Engine::SceneManager::FindObjectOfType<Dev::CreativeController>();
    }
    // Searches the root objects alone. It returns a reference and so cannot report a missing card
    // with null; it throws the name instead.
    static Dev::UICreativeCard& Card(const char* name) {
        for (Engine::GameObject* object : Engine::SceneManager::Active().Roots())
            if (object->Name() == name)
                return *object->GetComponent<Dev::UICreativeCard>();
        throw std::logic_error(name);
    }

    fs::path _root;
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
    std::unique_ptr<Engine::HeadlessHost> _host;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::optional<fs::path> _shot;
};

TEST_F(FootageFixture, PlaysAStageToTheResultAndShowsTheEndAndFailCards) {
    Dev::CreativeSettings settings;
    settings.StageAsset = Stage("3-1");
    settings.ResultEnabled = true;
    settings.Colors =
        Dev::CreativeColors({{0.61f, 0.48f, 0.86f, 1}, {0.34f, 0.66f, 0.91f, 1}, {0.3f, 0.72f, 0.51f, 1}});
    Start(settings);
    Dev::CreativeController& controller = Controller();
    ASSERT_EQ(controller.CurrentPhase(), Dev::CreativeController::Phase::Playing);
    // Block k takes palette colour k modulo three.
    const auto& blocks = controller.CurrentStage()->BlockCollection().Blocks();
    // Four blocks are the fewest that make a palette of three start over: block 3 takes colour 0
    // again.
    ASSERT_GE(blocks.size(), 4u);

    // The hand pinned on with Tab follows the pointer.
    _host->PressKey(Engine::Key::Tab);
    _host->Move({270, 300});
    Frames(2);
    auto* hand = Engine::SceneManager::FindObjectOfType<Dev::UIHand>();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->Shown());
    Shoot("footage-play");

    Playtest::StagePlayer player(*_host, *controller.CurrentStage(), CameraSystem::Instance()->Camera());
    EXPECT_EQ(player.PlayOut(*_runtime, 6000), Playtest::PlayStatus::Cleared) << player.Problem();
    // Ends as soon as the result phase is reached, or after 300 frames. Running out is no failure
    // here; the check further down decides.
    for (int frame = 0; frame < 300 && controller.CurrentPhase() != Dev::CreativeController::Phase::Result; ++frame)
        Frames(1);
    Frames(120);
    EXPECT_EQ(controller.CurrentPhase(), Dev::CreativeController::Phase::Result);
    EXPECT_TRUE(ResultShown());
    Shoot("footage-result");

    _host->PressKey(Engine::Key::Space);
    Frames(30);
    EXPECT_TRUE(Card("UIEndCard").Shown());
    Shoot("footage-endcard");
    // Both keys are pressed before another frame runs, so the frames that follow have to close the
    // end card and bring up the fail card.
    _host->PressKey(Engine::Key::Back);
    _host->PressKey(Engine::Key::F);
    Frames(30);
    EXPECT_FALSE(Card("UIEndCard").Shown());
    EXPECT_TRUE(Card("UIFail").Shown());
    Shoot("footage-fail");
    EXPECT_FALSE(Dev::ToolRun::Failure());
}

TEST_F(FootageFixture, WithoutTheResultPlacingEveryRoomChangesNothing) {
    Dev::CreativeSettings settings;
    settings.StageAsset = Stage("1-1");
    Start(settings);
    Playtest::StagePlayer player(*_host, *Controller().CurrentStage(), CameraSystem::Instance()->Camera());
    EXPECT_EQ(player.PlayOut(*_runtime, 3000), Playtest::PlayStatus::Cleared) << player.Problem();
    // Leaves the result the same 120 frames to appear as in the test above, so that its absence
    // means something.
    Frames(120);
    EXPECT_EQ(Controller().CurrentPhase(), Dev::CreativeController::Phase::Playing);
    EXPECT_FALSE(ResultShown());
}

// Every stage is filmed over the same area: by default the board's own frame, wider when asked.
TEST_F(FootageFixture, FramesTheSameAreaWhateverTheStage) {
    Dev::CreativeSettings settings;
    settings.StageAsset = Stage("1-1");
    settings.Framing.maxWidth = 16;
    Start(settings);
    const Engine::VirtualCamera& view = CameraSystem::Instance()->VcGame();
    // The orthographic size is half the height of the view. A width of 16 on 540 by 960 gives 8 *
    // 960 / 540, about 14.22.
    EXPECT_NEAR(view.OrthographicSize(), 16 / 2.0f * Size.y / Size.x, 1e-3f);
    EXPECT_NEAR(view.Transform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(view.Transform().Position().z, 0, 1e-4f);
}

TEST_F(FootageFixture, AnUnreadableStageEndsTheRunWithItsReason) {
    Dev::CreativeSettings settings;
    settings.StageAsset = {0xC1, 0x00, 0x07};
    Start(settings);
    // SetUp has reset the tool run, so a failure found here belongs to this stage. Start itself
    // returns as usual.
    ASSERT_TRUE(Dev::ToolRun::Failure());
}

TEST(FootagePalette, RefusesAnEmptyPaletteOrABadColour) {
    EXPECT_THROW(Dev::CreativeColors::Parse(R"({"BlockColors": ["#12345"]})"), std::invalid_argument);
    EXPECT_THROW(Dev::CreativeColors::Parse("[]"), std::invalid_argument);
    // The list is well formed but empty. The check covers the whole expression, so either the
    // parsing or the lookup may refuse it.
    EXPECT_THROW(Dev::CreativeColors::Parse(R"({"BlockColors": []})").ColorOf(0), std::invalid_argument);
    const Dev::CreativeColors colors = Dev::CreativeColors::Parse(R"({"BlockColors": ["#FF0000", "#00FF00"]})");
    // The index wraps at the palette's length: 2 modulo 2 is 0, red, and 3 modulo 2 is 1, green.
    // The text gives no alpha, and it comes out as 1.
    EXPECT_EQ(colors.ColorOf(2), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colors.ColorOf(3), glm::vec4(0, 1, 0, 1));
}

} // namespace
