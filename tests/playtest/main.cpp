// playtest: the test player. Boots the real game in-process on a virtual clock and plays it by pointer alone.
//   playtest levels --count N    clears the next N levels of the data folder and comes back home
//                [--pointer-log FILE]  and writes each press, move and release it made, for a window to replay
//   playtest tour --shots DIR    pictures every screen the first levels show
//   playtest decorate            furnishes the whole home from a save it writes: every room bought and placed,
//                [--coins N]     every prop, every extension and all five houses, checked again after a restart;
//                [--level N]     the save's coins (default 30000) and player level (default 10)
//   playtest monkey --seed S --minutes M [--config default|preset1|preset2|preset3|all] [--save new|mid|finished]
//                                plays M minutes of game time, real moves mixed with chaos, and restarts
// Common options, before or after the command: --data-dir DIR (a fresh folder, removed afterwards, when not given),
// --assets DIR, --size WxH, --language CODE. Exits 0 when all went well, 1 naming each problem, 2 for a bad command
// line.
#include "app/CommandLine.h"
#include "engine/host/DriverLeakSuppression.h"
#include "playtest/driver/Commands.h"
#include "playtest/driver/Decorate.h"
#include "playtest/driver/Monkey.h"
#include "playtest/driver/MonkeySetup.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

int Report(bool ok, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        std::fprintf(stderr, "playtest: %s\n", problem.c_str());
    if (!ok && problems.empty())
        std::fputs("playtest: failed\n", stderr);
    return ok ? 0 : 1;
}

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder in " + fs::temp_directory_path().string());
    return pattern;
}

int ReportMonkey(const Playtest::MonkeyOutcome& outcome, const Playtest::MonkeyOptions& options) {
    using Game::GameController;
    std::printf("playtest monkey: seed %u, %s config, %s save: %.1f game minutes in %.1f real minutes, %d restarts, "
                "level %d to %d\n",
                options.seed, options.config.c_str(), options.save.c_str(), outcome.gameSeconds / 60,
                outcome.realSeconds / 60, outcome.restarts, outcome.fromLevel, outcome.level);
    std::string acts;
    for (const auto& [act, count] : outcome.acts)
        acts += fmt::format(" {} {}", act, count);
    std::printf("playtest monkey: acts:%s\n", acts.c_str());
    const std::vector<GameController::State> flows = Playtest::MainLoopFlows();
    std::string reached;
    std::string missed;
    std::size_t count = 0;
    for (GameController::State state : flows) {
        const bool met = outcome.flows.contains(state);
        count += met ? 1 : 0;
        (met ? reached : missed) += fmt::format(" {}", GameController::StateName(state));
    }
    std::printf("playtest monkey: %zu of %zu flows reached:%s\n", count, flows.size(), reached.c_str());
    if (!missed.empty())
        std::printf("playtest monkey: not reached:%s\n", missed.c_str());
    return Report(outcome.ok, outcome.problems);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("The test player: boots the game in-process and plays it by pointer alone.", "playtest");
    app.require_subcommand(1);
    std::string dataDir;
    std::string assets;
    std::string size = "540x960";
    std::string language;
    app.add_option("--data-dir", dataDir, "Data folder to play from (default: a fresh one)")->option_text("DIR");
    app.add_option("--assets", assets, "Folder of the game's assets")->option_text("DIR");
    app.add_option("--size", size, "Screen size in pixels")->option_text("WxH");
    app.add_option("--language", language, "Language code of the device, such as ja")->option_text("CODE");
    // The common options may stand on either side of the command: a command passes on what it does not know.
    app.fallthrough();
    int count = 1;
    CLI::App* levels = app.add_subcommand("levels", "Clear the next levels by dragging and tapping");
    levels->add_option("--count", count, "How many levels")->check(CLI::PositiveNumber);
    std::string pointerLog;
    levels->add_option("--pointer-log", pointerLog, "Write every press, move and release there, in window pixels")
        ->option_text("FILE");
    std::string shots;
    CLI::App* tour = app.add_subcommand("tour", "Write a picture of every screen there is");
    tour->add_option("--shots", shots, "Folder for the pictures")->required()->option_text("DIR");
    Playtest::DecorateOptions decorateOptions;
    CLI::App* decorate = app.add_subcommand("decorate", "Furnish every house by pointer and check it after a restart");
    decorate->add_option("--coins", decorateOptions.coins, "Coins the save starts with")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    decorate->add_option("--level", decorateOptions.level, "Player level the save starts at")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    Playtest::MonkeyOptions monkeyOptions;
    CLI::App* monkey = app.add_subcommand("monkey", "Play long, with taps, drags, pinches, faults and restarts");
    monkey->add_option("--seed", monkeyOptions.seed, "Seed of every chance taken");
    monkey->add_option("--minutes", monkeyOptions.minutes, "Minutes of game time")->check(CLI::PositiveNumber);
    monkey->add_option("--config", monkeyOptions.config, "Remote switches")
        ->check(CLI::IsMember({"default", "preset1", "preset2", "preset3", "all"}));
    monkey->add_option("--save", monkeyOptions.save, "Save to begin from")
        ->check(CLI::IsMember({"new", "mid", "finished"}));
    CLI11_PARSE(app, argc, argv);

    Playtest::SessionOptions options;
    if (!assets.empty())
        options.assets = assets;
    if (!language.empty())
        options.language = language;
    const std::optional<glm::ivec2> parsed = Game::ParseSize(size);
    if (!parsed) {
        std::fprintf(stderr, "playtest: --size wants WIDTHxHEIGHT, not '%s'\n", size.c_str());
        return 2;
    }
    options.size = *parsed;
    const bool fresh = dataDir.empty();
    options.dataDir = fresh ? FreshFolder() : fs::path(dataDir);

    int status = 0;
    if (*levels) {
        const Playtest::LevelsOutcome outcome = Playtest::PlayLevels(
            options, count, pointerLog.empty() ? std::nullopt : std::optional<fs::path>(pointerLog));
        for (const std::string& tap : outcome.tapped)
            std::printf("playtest levels: tapped %s\n", tap.c_str());
        std::printf("playtest levels: from level %d to level %d, %d coins, %zu taps\n", outcome.fromLevel,
                    outcome.level, outcome.coins, outcome.tapped.size());
        status = Report(outcome.ok, outcome.problems);
    } else if (*tour) {
        const Playtest::TourOutcome outcome = Playtest::Tour(options, shots);
        for (const fs::path& shot : outcome.shots)
            std::printf("playtest tour: %s\n", shot.string().c_str());
        status = Report(outcome.ok, outcome.problems);
    } else if (*decorate) {
        const Playtest::DecorateOutcome outcome = Playtest::Decorate(options, decorateOptions);
        std::printf("playtest decorate: %d houses, %d rooms, %d props, %d extensions, %d coins spent, %d taps, "
                    "%d drags, %.0f s of game time\n",
                    outcome.houses, outcome.rooms, outcome.props, outcome.extensions, outcome.spent, outcome.taps,
                    outcome.drags, outcome.gameSeconds);
        status = Report(outcome.ok, outcome.problems);
    } else if (*monkey) {
        status = ReportMonkey(Playtest::Monkey(options, monkeyOptions), monkeyOptions);
    }
    if (fresh) {
        std::error_code ignored;
        fs::remove_all(options.dataDir, ignored);
    }
    return status;
}
