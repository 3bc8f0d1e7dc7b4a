#pragma once
// Session: the real game booted in-process on the headless host, as the program boots it (its data folder prepared
// and locked, its assets, fonts and start hooks), on a virtual clock. Frames run one at a time; the canvases are
// laid out every frame so that hit tests see what a player would see, and a frame is drawn only for a shot. Every
// logged error and every missing text is kept as a problem, which the commands fail on. Misuse: two sessions at once
// (one headless host and one game per process); reading the game after Stop. Stop leaves the process as a new one
// would find it, so that sessions one after another (a test program, the monkey's restarts) share nothing but files.
#include "engine/core/Event.h"
#include "engine/host/FrameDrawer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/GlContext.h"
#include "flow/GameController.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

struct SessionOptions {
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> assets;
    glm::ivec2 size{540, 960};
    std::optional<std::string> language;
    bool draws = false; // a context for shots
    int drawEvery = 0;  // with a context: draw every so many frames as a window would (to time them); 0: shots only
    std::string link;
    // Runs once the game scene is built, before its first flow: where a command writes the save it plays from.
    std::function<void()> onGameScene;
    // The wall clock the game starts at; the virtual clock's own start when not given. A restart goes on from
    // where the last run's clock stood.
    std::optional<Engine::Ticks> utcStart;
};

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Boots the game; false (with Problems() saying why) when it cannot start.
    bool Start();
    void Stop();
    void Frame();

    Engine::HeadlessHost& Host() { return *_host; }
    Engine::Runtime& Runtime() { return *_runtime; }
    double Seconds() const;
    bool Quit() const;
    // False, with the problem added, once the game has stopped by itself or its main loop has ended.
    bool GoesOn();

    // The controller of the game scene, once it is built.
    static Game::GameController* Controller();
    // "state Game, screen UIResult": what a failure names.
    static std::string Where();

    // Writes the picture of the next frame to the file; false without a context.
    bool ShootNextFrame(const std::filesystem::path& file);

    const std::vector<std::string>& Problems() const { return _problems; }
    void AddProblem(std::string problem);

private:
    void Draw();
    void OnLogLine(bool error, std::string_view line);
    void RestoreLanguage();

    SessionOptions _options;
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
    std::unique_ptr<Engine::HeadlessHost> _host;
    std::unique_ptr<Engine::Runtime> _runtime;
    struct Lock;
    std::unique_ptr<Lock> _lock;
    Engine::Subscription _sceneLoaded;
    std::optional<std::filesystem::path> _shot;
    int _frames = 0;
    std::vector<std::string> _problems;
    // The LANGUAGE this session replaced, put back at Stop; absent when it was not set.
    std::optional<std::optional<std::string>> _replacedLanguage;
};

} // namespace Playtest
