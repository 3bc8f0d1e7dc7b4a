/*
 * Picks between a development tool and the game from the command line. Either parser yields
 * options to run with or a LaunchExit, whose text goes to stdout for code 0 and to stderr
 * otherwise. The value returned by RunTool or Launch becomes the process's exit code.
 */
#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/ToolCommand.h"
#include "app/ToolRunner.h"
#include "engine/host/DriverLeakSuppression.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The development tools: plimvoke capture ….
    if (Game::IsToolCommand(argc, argv)) {
        const auto tool = Game::ParseToolCommand(argc, argv);
        if (const auto* exit = std::get_if<Game::LaunchExit>(&tool)) {
            std::fputs((exit->text + "\n").c_str(), exit->code == 0 ? stdout : stderr);
            return exit->code;
        }
        return Game::RunTool(std::get<Game::ToolOptions>(tool));
    }
    const auto parsed = Game::ParseCommandLine(argc, argv);
    if (const auto* exit = std::get_if<Game::LaunchExit>(&parsed)) {
        std::fputs((exit->text + "\n").c_str(), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    return Game::Launch(std::get<Game::LaunchOptions>(parsed));
}
