/*
 * Boots the game inside the test process and steps it frame by frame, gathering what goes wrong
 * into one list of problems. Start builds in order of dependence: log tap, language, assets,
 * folder and lock, fonts, optional drawing context, host, then runtime; Stop takes the running
 * game down so that users go before what they use. Each frame the runtime calls back into Draw,
 * which lays out the canvases and draws only when asked. Log lines reach the same list through the
 * tap, from within whatever call logged them.
 */
#include "playtest/driver/Session.h"

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameScene.h"
#include "app/Launcher.h"
#include "app/Scenes.h"
#include "data/save/DataFolderLock.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "playtest/driver/ScreenReader.h"
#include "playtest/driver/TextCheck.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Playtest {
namespace {

namespace fs = std::filesystem;

// Warnings the localization tables log for a key they have no text for.
constexpr std::string_view MissingTextMarks[] = {"Localize Text not found", "Block Name not found"};

// Matches anywhere in the line, so the marks must stay in step with the wording the tables log.
bool IsMissingText(std::string_view line) {
    for (std::string_view mark : MissingTextMarks)
        if (line.find(mark) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

// Wraps the lock so that the header needs only a forward declaration; the destructor is defined in
// this file, where the type is complete.
struct Session::Lock {
    Game::SaveData::DataFolderLock lock;
};

Session::Session(SessionOptions options) : _options(std::move(options)) {}

Session::~Session() { Stop(); }

bool Session::Start() {
    // Set before anything else, so that errors logged while starting are kept as well.
    Engine::Log::SetTap([this](Engine::Log::Level level, std::string_view line) {
        OnLogLine(level == Engine::Log::Level::Error, line);
    });
    if (_options.language) {
        const char* language = std::getenv("LANGUAGE");
        // The outer optional says the variable was replaced, the inner one holds its old value. If
        // it was not set, the outer is filled and the inner empty, which makes RestoreLanguage
        // unset it again.
        _replacedLanguage = language ? std::optional<std::string>(language) : std::nullopt;
        ::setenv("LANGUAGE", _options.language->c_str(), 1);
    }
    Game::LaunchOptions launch;
    launch.assets = _options.assets;
    const fs::path assets = Game::FindAssets(launch);
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        AddProblem("the assets folder " + assets.string() + " is missing");
        return false;
    }
    Engine::Assets::SetRoot(assets);
    Game::DataFolder::Prepare(_options.dataDir);
    Platform::DataFolder::Set(_options.dataDir);
    std::string lockError;
    // Taken before the preferences open and the game runs, so a folder already in use fails the
    // start before the game touches its saves.
    std::optional<Game::SaveData::DataFolderLock> lock =
        Game::SaveData::DataFolderLock::Acquire(_options.dataDir, lockError);
    if (!lock) {
        AddProblem(lockError);
        return false;
    }
    _lock = std::make_unique<Lock>(Lock{std::move(*lock)});
    if (const std::optional<std::string> missing = Engine::Fonts::FirstMissing()) {
        AddProblem("the font " + *missing + " is not installed");
        return false;
    }
    if (_options.draws) {
        std::string contextError;
        _context = Engine::GlContext::CreateHidden(_options.size, contextError);
        if (!_context) {
            AddProblem("no OpenGL ES 3 context for the shots: " + contextError);
            return false;
        }
        _drawer = std::make_unique<Engine::FrameDrawer>();
    }
    Engine::Log::ResetErrorCount();
    Game::RegisterStartHooks();
    Platform::Preferences::Open();
    _host = std::make_unique<Engine::HeadlessHost>(_options.size);
    // The clock is set before the runtime exists, so the game's first reading of the wall clock is
    // already the wanted one.
    if (_options.utcStart)
        _host->Clock().SetUtc(*_options.utcStart);
    // Hit tests read the canvases as last laid out, so they are laid out every frame, drawn or not.
    _host->SetDraws(true);
    _runtime = std::make_unique<Engine::Runtime>(*_host, Engine::FrameSteps{.draw = [this] { Draw(); }});
    Game::Scenes::Register();
    if (_options.onGameScene)
        _sceneLoaded = Engine::SceneManager::SceneLoaded().Subscribe([this](const std::string& name) {
            if (name == Game::GameScene::Name)
                std::exchange(_options.onGameScene, nullptr)();
        });
    Engine::Application::SetAbsoluteUrl(_options.link);
    _runtime->Start(Game::Scenes::First);
    return true;
}

void Session::Stop() {
    // Comes before the check below, so a start that failed after replacing the language still puts
    // it back.
    RestoreLanguage();
    // A second Stop, such as the destructor's after an explicit one, ends here.
    if (!_runtime)
        return;
    _sceneLoaded.Cancel();
    // The runtime refers to the host and its draw step uses the drawer, so it goes before both.
    _runtime->Stop();
    _runtime.reset();
    _host.reset();
    Platform::Preferences::Close();
    Platform::Http::Shutdown();
    // The stand-ins go with the game, as with its process: the faults a run gave them, and the remote
    // configuration they read from this data folder, would otherwise meet the next session.
    Platform::Services::Reset();
    Platform::DataFolder::Set(std::nullopt);
    // The drawer goes while its context still exists.
    _drawer.reset();
    _context.reset();
    // Released only after the preferences are closed, so the next holder of the folder does not
    // meet this run still using it.
    _lock.reset();
    Engine::Log::SetFile("");
    Engine::Log::SetTap(nullptr);
}

void Session::RestoreLanguage() {
    if (!_replacedLanguage)
        return;
    if (*_replacedLanguage)
        ::setenv("LANGUAGE", (*_replacedLanguage)->c_str(), 1);
    else
        ::unsetenv("LANGUAGE");
    _replacedLanguage.reset();
}

// Needs a Start that returned true, since the runtime is used unchecked.
void Session::Frame() { _runtime->RunFrames(1); }

double Session::Seconds() const { return Engine::Clock::Current().Seconds(); }

bool Session::Quit() const { return !_runtime || !_runtime->IsRunning() || Engine::Application::IsQuitting(); }

bool Session::GoesOn() {
    if (Quit()) {
        AddProblem("the game stopped (" + Where() + ")");
        return false;
    }
    using State = Game::GameController::State;
    // No controller yet, or one in state None, means the main loop has not begun, so a loop that
    // is not running counts as ended only in a later state.
    if (const Game::GameController* controller = Controller();
        controller && controller->CurrentState() != State::None && !controller->IsRunning()) {
        AddProblem("the game's main loop ended (" + Where() + ")");
        return false;
    }
    return true;
}

Game::GameController* Session::Controller() { return Engine::SceneManager::FindObjectOfType<Game::GameController>(); }

std::string Session::Where() {
    const Game::GameController* controller = Controller();
    const std::string state = controller ? std::string(Game::GameController::StateName(controller->CurrentState()))
                                         : "none (scene " + Engine::SceneManager::Active().Name() + ")";
    const std::optional<std::string> screen = ScreenReader::TopScreen();
    return fmt::format("state {}, screen {}", state, screen.value_or("none"));
}

bool Session::ShootNextFrame(const fs::path& file) {
    if (!_drawer)
        return false;
    // One shot can be pending at a time; a second call before the next frame replaces the file of
    // the first.
    _shot = file;
    return true;
}

void Session::AddProblem(std::string problem) { _problems.push_back(std::move(problem)); }

// A shot is drawn, and every frame that drawEvery asks for; every other frame just lays out the canvases.
void Session::Draw() {
    // Counts frames only when drawEvery is set, starting with the first: at 3, frames 0, 3 and 6
    // are due.
    const bool due = _options.drawEvery > 0 && _frames++ % _options.drawEvery == 0;
    if (!_drawer || (!_shot && !due)) {
        Engine::Canvas::BuildAll();
        return;
    }
    _drawer->Draw(_options.size);
    if (!_shot)
        return;
    if (!_drawer->Renderer().Capture(_shot->string()))
        AddProblem("cannot write " + _shot->string());
    // Text is checked only on frames that are shot, and each fault names the picture it can be
    // seen in.
    for (std::string& fault : TextCheck::Unreadable())
        AddProblem(fmt::format("{} ({}, {})", fault, Where(), _shot->filename().string()));
    _shot.reset();
}

void Session::OnLogLine(bool error, std::string_view line) {
    // Where asks the scene for its controller, so until the runtime exists the place is given as
    // "at start". An error is tested first, so a line that is both is recorded once; other
    // warnings are let go.
    if (error)
        AddProblem(fmt::format("logged error \"{}\" ({})", line, _runtime ? Where() : "at start"));
    else if (IsMissingText(line))
        AddProblem(fmt::format("missing text: {} ({})", line, _runtime ? Where() : "at start"));
}

} // namespace Playtest
