#include "app/Launcher.h"

#include "app/DataFolder.h"
#include "app/Scenes.h"
#include "data/save/DataFolderLock.h"
#include "data/save/Savers.h"
#include "editor/EditorScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Log.h"
#include "engine/core/StartHooks.h"
#include "engine/devui/DevUi.h"
#include "engine/host/Application.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/Runtime.h"
#include "engine/host/SdlHost.h"
#include "kit/BuildFlags.h"
#include "platform/Curl.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "services/ServiceStartHooks.h"

#include <cstdio>
#include <fmt/format.h>

namespace Game {
namespace {

namespace fs = std::filesystem;

// A problem the player can fix; its message is the one line printed.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

void UseAssets(const LaunchOptions& options) {
    const fs::path assets = FindAssets(options);
    std::error_code error;
    if (!fs::is_directory(assets, error))
        throw LaunchError(
            fmt::format("The assets folder {} is missing; give another with --assets DIR", assets.string()));
    Engine::Assets::SetRoot(assets);
}

fs::path UseDataFolder(const LaunchOptions& options) {
    const std::optional<fs::path> folder = options.dataDir ? options.dataDir : DataFolder::DefaultPath();
    if (!folder)
        throw LaunchError("No data folder: set HOME or XDG_DATA_HOME, or give one with --data-dir DIR");
    try {
        DataFolder::Prepare(*folder);
    } catch (const fs::filesystem_error& error) {
        throw LaunchError(fmt::format("Cannot use the data folder {}: {}", folder->string(), error.code().message()));
    }
    Platform::DataFolder::Set(folder);
    return *folder;
}

// Two games on one data folder would undo each other's saves.
SaveData::DataFolderLock LockDataFolder(const fs::path& folder) {
    std::string error;
    std::optional<SaveData::DataFolderLock> lock = SaveData::DataFolderLock::Acquire(folder, error);
    if (!lock)
        throw LaunchError(error);
    return std::move(*lock);
}

// Asked once the window is open: the font configuration is read meanwhile.
void CheckFonts() {
    if (const std::optional<std::string> missing = Engine::Fonts::FirstMissing())
        throw LaunchError(fmt::format("The font {} is not installed; run ./run.sh or install the packages in "
                                      "packages.txt",
                                      *missing));
}

// Said once the game really starts: a player with a problem to fix reads that one line alone.
void SayStarted(Engine::SdlHost& host) {
    Engine::Log::Info(fmt::format("Assets: {}", Engine::Assets::Root().string()));
    Engine::Log::Info("OpenGL ES: " + host.Window().Driver());
}

// The font configuration loads on a worker while the window opens, and is freed when the launch ends.
struct FontConfiguration {
    FontConfiguration() { Engine::Fonts::Prepare(); }
    ~FontConfiguration() { Engine::Fonts::Unload(); }
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;
};

int RunGame(const LaunchOptions& options) {
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(options.dev);
    RegisterStartHooks();
    Platform::Preferences::Open();
    Engine::SdlHost host(Engine::WindowOptions{.size = options.size});
    CheckFonts();
    SayStarted(host);
    // The sound mixer's libraries load on a worker while the renderer compiles its shaders. Not sooner: the
    // window's libraries load meanwhile, and the loader lets one thread in at a time.
    Engine::Audio::Prepare();
    Engine::FrameDrawer drawer;
    Engine::FrameSteps steps;
    // The developer panels of --dev lie over everything; without them nothing is drawn over.
    steps.draw = [&host, &drawer] { drawer.Draw(host.Window().Size(), Engine::DevUi::DrawOver); };
    // The loading view plays no sound; the device opens before the services load their clips. libcurl reads links
    // and sends requests, which most runs never do: a link the game opens with is read in the boot flow, so its
    // load starts on a worker here; any other first use waits for the load itself.
    steps.firstShown = [&options] {
        Engine::Audio::Open();
        if (!options.link.empty())
            Platform::Curl::Prepare();
    };
    Engine::Runtime runtime(host, std::move(steps));
    Scenes::Register();
    Engine::Application::SetAbsoluteUrl(options.link);
    runtime.Start(Scenes::First);
    runtime.Run();
    Platform::Preferences::Close();
    Platform::Http::Shutdown();
    Engine::Audio::Close();
    Engine::Log::Info("Window closed");
    return 0;
}

// The editor's window is landscape: the side panel beside a drawing wider than the play area.
constexpr glm::ivec2 EditorWindow{1280, 800};

// The level editor works on stage files alone: no data folder, no saves, no preferences.
int RunEditor(const LaunchOptions& options) {
    StageEdit::EditorScene::RegisterStartHooks();
    Engine::SdlHost host(
        Engine::WindowOptions{.title = "Plimvoke level editor", .size = options.size, .preferred = EditorWindow});
    CheckFonts();
    SayStarted(host);
    Engine::Audio::Open();
    Engine::FrameDrawer drawer;
    Engine::FrameSteps steps;
    steps.draw = [&host, &drawer] { drawer.Draw(host.Window().Size(), Engine::DevUi::DrawOver); };
    Engine::Runtime runtime(host, std::move(steps));
    StageEdit::EditorScene::Register(options.stageFile.value_or(""), Engine::Fonts::Face("Comfortaa").Path());
    runtime.Start(StageEdit::EditorScene::Name);
    runtime.Run();
    Engine::Audio::Close();
    Engine::Log::Info("Editor closed");
    return 0;
}

} // namespace

void RegisterStartHooks() {
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    SaveData::RegisterStartHooks();
    RegisterServiceStartHooks();
    // Materials are cleared as an engine start begins, so the templates that bring them come after that.
    Engine::StartHooks::Add(Engine::StartHooks::Phase::BeforeSceneLoad, [] { Scenes::RegisterTemplates(); });
}

fs::path FindAssets(const LaunchOptions& options) {
    if (options.assets)
        return *options.assets;
    const fs::path program = ProgramFolder();
    for (const fs::path& candidate : {program / "assets", program.parent_path() / "share" / "plimvoke" / "assets"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    return fs::path(PLIMVOKE_SOURCE_DIR) / "assets";
}

int Launch(const LaunchOptions& options) {
    const FontConfiguration fonts;
    try {
        UseAssets(options);
        if (options.editor)
            return RunEditor(options);
        const SaveData::DataFolderLock lock = LockDataFolder(UseDataFolder(options));
        if (options.dev)
            Engine::Log::Info("Development build");
        return RunGame(options);
    } catch (const LaunchError& error) {
        std::fprintf(stderr, "plimvoke: %s\n", error.what());
    } catch (const Engine::WindowError& error) {
        std::fprintf(stderr, "plimvoke: %s\n", error.what());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
    return 1;
}

} // namespace Game
