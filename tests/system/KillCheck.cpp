// kill-check: the test player, which is the real game played by pointer, killed with SIGKILL at random moments
// while it saves, round after round on one data folder. After each kill every record must read as a whole value
// (old or new), the level never goes back, and the preferences, store and events stay whole; at the end the game
// boots and clears levels from what is left.
//   kill-check --playtest PATH --data-dir DIR [--rounds N] [--seed S]
// Half the rounds kill at a random time, half just after the k-th file the game starts to save (k random), so
// kills land inside saves. The same seed gives the same moments. Exits 0 when every round held, 1 otherwise.
#include "data/save/SavaDataInitializer.h"
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/std.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Game::SaveData;

struct Options {
    fs::path playtest;
    fs::path dataDir;
    int rounds = 8;
    unsigned seed = 1;
};

// The test player on the folder, its output in play.log there; it clears more levels than a round lasts.
pid_t StartPlayer(const Options& options, int count) {
    const std::string folder = options.dataDir.string();
    const std::string levels = std::to_string(count);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    const int log = ::open((options.dataDir / "play.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execl(options.playtest.c_str(), "playtest", "--data-dir", folder.c_str(), "levels", "--count", levels.c_str(),
            nullptr);
    ::_exit(127);
}

int Wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Waits for the k-th file the game begins to write (a ".tmp" beside a record or the preferences), or gives up.
void WaitForSaves(const fs::path& folder, int k) {
    const int watcher = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watcher, folder.c_str(), IN_CREATE);
    ::inotify_add_watch(watcher, (folder / "savedata").c_str(), IN_CREATE);
    alignas(inotify_event) char buffer[4096];
    for (int seen = 0; seen < k;) {
        pollfd ready{.fd = watcher, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, 3000) <= 0)
            break;
        const ssize_t n = ::read(watcher, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string_view(event->name).ends_with(".tmp"))
                ++seen;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watcher);
}

class Checker {
public:
    explicit Checker(fs::path folder) : _folder(std::move(folder)) {}

    // Every problem of the folder as it is now; empty when all is whole.
    std::vector<std::string> Check() {
        _problems.clear();
        CheckRecords<PlayerDataSaver, CoinDataSaver, GemDataSaver, LivesDataSaver, MyHouseDataSaver,
                     DailyBonusDataSaver, DailyChallengeDataSaver, GiftProgressDataSaver, StepRewardDataSaver,
                     TodoRewardDataSaver, SettingDataSaver, AnalyticsDataSaver>();
        CheckLevel();
        CheckJsonObject("prefs.json");
        CheckJsonObject("store.json");
        CheckEvents();
        return _problems;
    }

    int Level() const { return _level; }
    // Whether the kill left a save half done: a temporary or a backup beside a record.
    bool CaughtASave() const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(_folder / "savedata", error))
            if (entry.path().extension() == ".tmp" || entry.path().extension() == ".bak")
                return true;
        return fs::exists(_folder / "prefs.json.tmp", error);
    }

private:
    template <typename... TSaver>
    void CheckRecords() {
        (CheckRecord<TSaver>(), ...);
    }

    // A record that has a file must read from it (or its backup) without a warning.
    template <typename TSaver>
    void CheckRecord() {
        using Record = std::remove_reference_t<decltype(TSaver::Instance().Data())>;
        std::vector<std::string> logged;
        Engine::Log::SetTap([&logged](Engine::Log::Level level, std::string_view line) {
            if (level != Engine::Log::Level::Info)
                logged.emplace_back(line);
        });
        const bool stored = SaveData::Exists(TSaver::Key);
        const bool loaded = SaveData::LoadText(TSaver::Key, [](std::string_view json) {
            Record record;
            FromJson(json, record);
        });
        Engine::Log::SetTap(nullptr);
        Engine::Log::ResetErrorCount();
        for (const std::string& line : logged)
            _problems.push_back(fmt::format("{}: {}", TSaver::Key, line));
        if (stored && !loaded)
            _problems.push_back(fmt::format("{} has a file that does not read", TSaver::Key));
    }

    void CheckLevel() {
        const int level = SaveData::Load(PlayerDataSaver::Key, PlayerData{}).Level;
        if (level < _level)
            _problems.push_back(fmt::format("the level went back from {} to {}", _level, level));
        _level = level;
    }

    static std::optional<std::string> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void CheckJsonObject(const char* name) {
        const std::optional<std::string> text = Read(_folder / name);
        if (text && !nlohmann::json::parse(*text, nullptr, false).is_object())
            _problems.push_back(fmt::format("{} is not one whole object", name));
    }

    // Each line one object; a kill may leave half a last line, which the next start drops.
    void CheckEvents() {
        std::istringstream lines(Read(_folder / "events.jsonl").value_or(""));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
            if (!lines.eof() && !nlohmann::json::parse(line, nullptr, false).is_object())
                _problems.push_back(fmt::format("events.jsonl line {} is not an object: {}", number, line));
    }

    fs::path _folder;
    int _level = 0;
    std::vector<std::string> _problems;
};

bool Report(const std::string& round, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        std::fprintf(stderr, "kill-check: %s: %s\n", round.c_str(), problem.c_str());
    return problems.empty();
}

// Boots the game to the end of `count` levels; false, with its last lines, when it fails.
bool PlayThrough(const Options& options, int count) {
    const int status = Wait(StartPlayer(options, count));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    std::fprintf(stderr, "kill-check: the test player failed; see %s\n", (options.dataDir / "play.log").c_str());
    return false;
}

int Run(const Options& options) {
    std::error_code ignored;
    fs::remove_all(options.dataDir, ignored);
    fs::create_directories(options.dataDir);
    SaveData::SetDataDirectory(options.dataDir);
    SavaDataInitializer::Initialize();
    // Past level 2, whose home tutorial the test player does not follow on a fresh start.
    if (!PlayThrough(options, 2))
        return 1;

    std::mt19937 random(options.seed);
    Checker checker(options.dataDir);
    bool ok = Report("before the first kill", checker.Check());
    int caught = 0;
    for (int round = 1; round <= options.rounds && ok; ++round) {
        const pid_t child = StartPlayer(options, 1000);
        if (round % 2 == 0) {
            WaitForSaves(options.dataDir, std::uniform_int_distribution(1, 40)(random));
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 500)(random)));
        } else {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(100'000, 1'200'000)(random)));
        }
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "kill-check: round %d: the test player ended before the kill (status %d)\n", round,
                         status);
            ok = false;
        }
        caught += checker.CaughtASave() ? 1 : 0;
        ok = Report(fmt::format("round {}", round), checker.Check()) && ok;
    }
    std::printf("kill-check: %d rounds, %d killed inside a save, at level %d\n", options.rounds, caught,
                checker.Level());
    return ok && PlayThrough(options, 2) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Kills the test player while it saves and checks that every record stays whole.", "kill-check");
    Options options;
    app.add_option("--playtest", options.playtest, "The test player program")->required();
    app.add_option("--data-dir", options.dataDir, "Data folder to play in (emptied first)")->required();
    app.add_option("--rounds", options.rounds, "How many kills")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the kill moments");
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
