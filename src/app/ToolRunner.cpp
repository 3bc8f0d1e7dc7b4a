#include "app/ToolRunner.h"

#include "app/DataFolder.h"
#include "app/Launcher.h"
#include "app/Scenes.h"
#include "app/ToolScenes.h"
#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/host/SdlHost.h"
#include "engine/render/GlContext.h"
#include "kit/BuildFlags.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <signal.h>

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 PortraitSize{540, 960};
// Three stages side by side, each as wide as the portrait board.
constexpr glm::ivec2 LevelRowSize{1620, 960};
constexpr glm::ivec2 BlockSize{512, 512};
constexpr glm::ivec2 FloorSize{720, 720};
constexpr glm::ivec2 PrototypeSize{960, 720};

glm::ivec2 PictureSize(const ToolOptions& options) {
    if (options.size)
        return *options.size;
    switch (options.kind) {
    case ToolKind::CaptureLevels:
        return LevelRowSize;
    case ToolKind::CaptureBlocks:
        return BlockSize;
    case ToolKind::CaptureFloors:
        return FloorSize;
    case ToolKind::Prototype:
        return PrototypeSize;
    default:
        return PortraitSize;
    }
}

struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void UseAssets(const ToolOptions& options) {
    LaunchOptions launch;
    launch.assets = options.assets;
    const fs::path assets = FindAssets(launch);
    std::error_code error;
    if (!fs::is_directory(assets, error))
        throw ToolError(
            fmt::format("The assets folder {} is missing; give another with --assets DIR", assets.string()));
    Engine::Assets::SetRoot(assets);
}

// The tool's data folder: a fresh temporary folder of its own, so nothing of an earlier run or of the player's game
// shapes the pictures, and gone when the tool ends. Nothing the tool did not make is ever removed.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "plimvoke-tool-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw ToolError(fmt::format("Cannot make a scratch folder in {}: {}", fs::temp_directory_path().string(),
                                        std::strerror(errno)));
        _path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        Engine::Log::SetFile("");
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The pictures go to "Capture" in the base folder: the one given with --data-dir, else the game's data folder.
void UseCaptureFolder(const ToolOptions& options) {
    const std::optional<fs::path> base = options.dataDir ? options.dataDir : DataFolder::DefaultPath();
    if (!base)
        throw ToolError("No data folder: set HOME or XDG_DATA_HOME, or give one with --data-dir DIR");
    Dev::CaptureFolder::Use(ToolCaptureFolder(*base));
}

void UseDataFolder(const ScratchFolder& scratch) {
    try {
        DataFolder::Prepare(scratch.Path());
    } catch (const fs::filesystem_error& error) {
        throw ToolError(
            fmt::format("Cannot use the data folder {}: {}", scratch.Path().string(), error.code().message()));
    }
    Platform::DataFolder::Set(scratch.Path());
}

// Ctrl-C or SIGTERM ends the run at the next frame, as a failure with the signal's name.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RequestStop(int signal) { stopSignal = signal; }

class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action = {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &_previousInt);
        ::sigaction(SIGTERM, &action, &_previousTerm);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        ::sigaction(SIGINT, &_previousInt, nullptr);
        ::sigaction(SIGTERM, &_previousTerm, nullptr);
    }

private:
    struct sigaction _previousInt = {};
    struct sigaction _previousTerm = {};
};

bool StopRequested() {
    if (const int signal = stopSignal; signal != 0) {
        Dev::ToolRun::Fail(fmt::format("Stopped by {}", signal == SIGINT ? "Ctrl-C" : "SIGTERM"));
        return true;
    }
    return false;
}

// Each frame lays out the canvases; the frame the tool asked a picture of is drawn and written.
void DrawStep(Engine::FrameDrawer& drawer, glm::ivec2 size) {
    const std::optional<fs::path> shot = Dev::ToolRun::TakeShot();
    if (!shot) {
        Engine::Canvas::BuildAll();
        return;
    }
    drawer.Draw(size);
    if (drawer.Renderer().Capture(shot->string()))
        Dev::ToolRun::CountShot();
    else
        Dev::ToolRun::Fail("Cannot write the picture " + shot->string());
}

void RunFrames(const ToolOptions& options) {
    const glm::ivec2 size = PictureSize(options);
    std::string contextError;
    const std::unique_ptr<Engine::GlContext> context = Engine::GlContext::CreateHidden(size, contextError);
    if (!context)
        throw ToolError("No OpenGL ES 3 context for the pictures: " + contextError);
    Engine::FrameDrawer drawer;
    Engine::HeadlessHost host(size);
    host.SetDraws(true);
    Engine::Runtime runtime(host, Engine::FrameSteps{.draw = [&drawer, size] { DrawStep(drawer, size); }});
    Scenes::Register();
    ToolScenes::Register(options);
    runtime.Start(ToolScenes::Name);
    while (!Dev::ToolRun::Done() && runtime.IsRunning() && !StopRequested())
        runtime.RunFrames(1);
    runtime.Stop();
}

// The footage or a prototype in a window, drawn every frame, until it is closed or it fails.
void RunWindow(const ToolOptions& options) {
    const glm::ivec2 preferred = options.kind == ToolKind::Prototype ? PrototypeSize : PortraitSize;
    Engine::SdlHost host(Engine::WindowOptions{.size = options.size, .preferred = preferred});
    Engine::Audio::Open();
    Engine::FrameDrawer drawer;
    Engine::Runtime runtime(host, Engine::FrameSteps{.draw = [&host, &drawer] { drawer.Draw(host.Window().Size()); }});
    Scenes::Register();
    ToolScenes::Register(options);
    runtime.Start(ToolScenes::Name);
    while (runtime.IsRunning() && !Engine::Application::IsQuitting() && !Dev::ToolRun::Failure() && !StopRequested())
        runtime.RunFrames(1);
    runtime.Stop();
    Engine::Audio::Close();
}

} // namespace

fs::path ToolCaptureFolder(const fs::path& base) { return base / "Capture"; }

int RunTool(const ToolOptions& options) {
    Dev::ToolRun::Reset();
    // The tools run in development mode; a game started after them in the same process must not.
    const bool development = VerdiloxTeamQuil::BuildFlags::IsDevelopment();
    std::string captureFolder;
    const StopSignals signals;
    try {
        UseAssets(options);
        UseCaptureFolder(options);
        captureFolder = Dev::CaptureFolder::Path().string();
        const ScratchFolder scratch;
        UseDataFolder(scratch);
        if (const std::optional<std::string> missing = Engine::Fonts::FirstMissing())
            throw ToolError(fmt::format("The font {} is not installed", *missing));
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
        RegisterStartHooks();
        Platform::Preferences::Open();
        RunsInWindow(options) ? RunWindow(options) : RunFrames(options);
        Platform::Preferences::Close();
        Platform::Http::Shutdown();
    } catch (const std::exception& error) {
        Dev::ToolRun::Fail(error.what());
    }
    Platform::DataFolder::Set(std::nullopt);
    Dev::CaptureFolder::Use(std::nullopt);
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(development);
    if (const std::optional<std::string>& failure = Dev::ToolRun::Failure()) {
        std::fprintf(stderr, "plimvoke: %s\n", failure->c_str());
        // A stop by a signal ends as the shell expects of one: 128 and the signal's number.
        return stopSignal != 0 ? 128 + stopSignal : 1;
    }
    if (RunsInWindow(options))
        return 0;
    std::printf("%d pictures in %s\n", Dev::ToolRun::ShotCount(), captureFolder.c_str());
    return 0;
}

} // namespace Game
