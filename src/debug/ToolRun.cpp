/*
 * Keeps one process-wide record of a tool run: a pending shot path, a shot count and how the run
 * ended. RunToEnd awaits the run and turns its outcome into Finish or Fail, which Done and Failure
 * then report.
 */
#include "debug/ToolRun.h"

#include <cstdio>
#include <utility>

namespace Game::Dev::ToolRun {
namespace {

struct State {
    std::optional<std::filesystem::path> shot;
    int shots = 0;
    bool done = false;
    std::optional<std::string> failure;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

void Reset() { Current() = {}; }

void Shoot(std::filesystem::path file) { Current().shot = std::move(file); }

// Taking the path also clears it, so one request is handed out once.
std::optional<std::filesystem::path> TakeShot() { return std::exchange(Current().shot, std::nullopt); }

int ShotCount() { return Current().shots; }

void CountShot() { ++Current().shots; }

void Progress(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void Finish() { Current().done = true; }

void Fail(std::string reason) {
    State& state = Current();
    state.done = true;
    // The first reason is kept; one set during the run also survives the Finish that RunToEnd
    // calls afterwards.
    if (!state.failure)
        state.failure = std::move(reason);
}

bool Done() { return Current().done; }

const std::optional<std::string>& Failure() { return Current().failure; }

Engine::Task<> RunToEnd(Engine::Task<> run) {
    try {
        co_await std::move(run);
        Finish();
    } catch (const Engine::OperationCanceledError&) {
        Fail("The tool was stopped");
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Game::Dev::ToolRun
