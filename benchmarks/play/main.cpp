// measure-play: the real game in-process on a virtual clock, played by the test player, and measured.
//   measure-play drag     the largest stage of the road, drawn every frame on an offscreen context: the time of
//                         each frame with its picture finished, the main thread's share of it, and the same frames
//                         undrawn, which is our side alone (updates, tasks, tweens, canvas layout)
//   measure-play memory   resident memory each time the home comes back, from one level to another
// Run it with LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy for the software rasteriser.
#include "app/GameScene.h"
#include "app/Launcher.h"
#include "data/save/Savers.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameController.h"
#include "play/FrameStats.h"
#include "play/LargestStage.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Session.h"
#include "window/ResidentMemory.h"

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>

namespace Measure {
namespace {

namespace fs = std::filesystem;
using State = Game::GameController::State;

constexpr double Budget60 = 1.0 / 60.0;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double LoadAverage() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    return load;
}

int SavedLevel() { return Game::SaveData::PlayerDataSaver::Instance().Data().Level; }

// The save of a player who has reached this level, written as the game scene loads, before its first flow reads it.
Engine::Subscription StartAtLevel(int level) {
    return Engine::SceneManager::SceneLoaded().Subscribe([level](const std::string& scene) {
        if (scene != Game::GameScene::Name)
            return;
        auto& saver = Game::SaveData::PlayerDataSaver::Instance();
        if (saver.Data().Level >= level)
            return;
        saver.Data().Level = level;
        saver.Save();
    });
}

Playtest::SessionOptions Fresh(const fs::path& dataDir, glm::ivec2 size, int drawEvery) {
    std::error_code error;
    fs::remove_all(dataDir, error);
    fs::create_directories(dataDir);
    Playtest::SessionOptions options;
    options.dataDir = dataDir;
    options.size = size;
    options.draws = drawEvery > 0;
    options.drawEvery = drawEvery;
    return options;
}

bool Report(const Playtest::Session& session) {
    for (const std::string& problem : session.Problems())
        std::fprintf(stderr, "measure-play: %s\n", problem.c_str());
    return session.Problems().empty();
}

// Per frame: the time it took, the main thread's CPU time, and the CPU time of all threads (the rasteriser's too),
// which a busy machine does not inflate.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> mainCpu;
    std::vector<double> allCpu;
};

bool InStage(const RoadStage& stage) {
    const Game::GameController* controller = Playtest::Session::Controller();
    if (!controller || controller->CurrentState() != State::Game || !controller->Stage() || !controller->LevelInfo())
        return false;
    const std::vector<std::string>& stages = controller->LevelInfo()->LevelMasterJson.Stages;
    const auto index = static_cast<std::size_t>(controller->CurrentStageIndex());
    return controller->LevelInfo()->PlayerLevel == stage.level && index < stages.size() && stages[index] == stage.id;
}

// Plays the stage's level through and times each frame of the stage itself.
std::optional<FrameTimes> PlayStage(const fs::path& dataDir, glm::ivec2 size, const RoadStage& stage, bool draws) {
    Playtest::Session session(Fresh(dataDir, size, draws ? 1 : 0));
    const Engine::Subscription start = StartAtLevel(stage.level);
    FrameTimes times;
    bool ok = session.Start();
    Playtest::Player player(session);
    while (ok && session.Problems().empty() && !session.Quit() && SavedLevel() <= stage.level) {
        if (!player.Tick())
            break;
        const bool measured = InStage(stage);
        const double wall = WallSeconds(), mainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID),
                     allCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        session.Frame();
        if (draws)
            glFinish();
        if (measured) {
            times.wall.push_back(WallSeconds() - wall);
            times.mainCpu.push_back(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu);
            times.allCpu.push_back(CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - allCpu);
        }
    }
    session.Stop();
    if (!Report(session) || times.wall.empty())
        return std::nullopt;
    return times;
}

int Drag(const fs::path& dataDir, glm::ivec2 size) {
    const RoadStage stage = LargestStage(Game::FindAssets({}));
    std::printf("largest stage %s (level %d): %d rooms, %d squares, at %dx%d\n", stage.id.c_str(), stage.level,
                stage.rooms, stage.squares, size.x, size.y);
    const std::optional<FrameTimes> drawn = PlayStage(dataDir / "drawn", size, stage, true);
    const std::optional<FrameTimes> undrawn = PlayStage(dataDir / "undrawn", size, stage, false);
    if (!drawn || !undrawn)
        return 1;
    std::printf("%s\n", FrameStats::Of(drawn->wall, Budget60).Line("frame, drawn and finished").c_str());
    std::printf("%s\n", FrameStats::Of(drawn->mainCpu, Budget60).Line("main thread CPU, drawn").c_str());
    std::printf("%s\n", FrameStats::Of(drawn->allCpu, Budget60).Line("all threads' CPU, drawn").c_str());
    std::printf("%s\n", FrameStats::Of(undrawn->wall, Budget60).Line("our side (undrawn frame)").c_str());
    std::printf("load average %.1f\n", LoadAverage());
    return 0;
}

int Memory(const fs::path& dataDir, glm::ivec2 size, int from, int to, int drawEvery) {
    Playtest::Session session(Fresh(dataDir, size, drawEvery));
    const Engine::Subscription start = StartAtLevel(from);
    bool ok = session.Start();
    Playtest::Player player(session);
    bool wasHome = false;
    while (ok && session.Problems().empty() && !session.Quit()) {
        const Game::GameController* controller = Playtest::Session::Controller();
        const bool home = controller && controller->CurrentState() == State::Home;
        // The first level played draws a stage, its results and their shaders for the first time: the figure
        // after it is where warm-up ends and growth would begin.
        if (home && !wasHome && (SavedLevel() % 10 == 0 || SavedLevel() <= from + 1 || SavedLevel() >= to)) {
            std::printf("level %3d  resident %7.1f MB\n", SavedLevel(),
                        static_cast<double>(ResidentKilobytes()) / 1024);
            std::fflush(stdout);
        }
        if (home && SavedLevel() >= to)
            break;
        wasHome = home;
        if (!player.Tick())
            break;
        session.Frame();
    }
    session.Stop();
    return Report(session) ? 0 : 1;
}

} // namespace
} // namespace Measure

int main(int argc, char** argv) {
    CLI::App app("The game played by the test player, and measured.", "measure-play");
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "measure-play";
    std::string size = "540x960";
    app.add_option("--data-dir", dataDir, "Scratch folder for the saves (emptied)")->option_text("DIR");
    app.add_option("--size", size, "Screen size in pixels")->option_text("WxH");
    app.require_subcommand(1);
    app.add_subcommand("drag", "Frame times while the largest stage of the road is played");
    CLI::App* memory = app.add_subcommand("memory", "Resident memory at home every ten levels between two levels");
    int from = 20, to = 200, drawEvery = 1;
    memory->add_option("--from", from, "Level to start at")->check(CLI::PositiveNumber);
    memory->add_option("--to", to, "Level to stop at")->check(CLI::PositiveNumber);
    memory->add_option("--draw-every", drawEvery, "Draw every so many frames (0: never)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    glm::ivec2 pixels{540, 960};
    if (std::sscanf(size.c_str(), "%dx%d", &pixels.x, &pixels.y) != 2 || pixels.x <= 0 || pixels.y <= 0) {
        std::fprintf(stderr, "measure-play: --size wants WxH\n");
        return 2;
    }
    if (app.got_subcommand("drag"))
        return Measure::Drag(dataDir, pixels);
    return Measure::Memory(dataDir, pixels, from, to, drawEvery);
}
