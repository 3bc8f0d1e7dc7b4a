#pragma once
// The game's command line: plimvoke [--data-dir DIR] [--assets DIR] [--size WxH] [--dev] [LINK], or the level
// editor: plimvoke editor [--assets DIR] [--size WxH] [FILE].
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <variant>

namespace Game {

struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<glm::ivec2> size;
    bool dev = false;
    std::string link;
    // The level editor instead of the game, with the stage file it opens (and saves to), if one was given.
    bool editor = false;
    std::optional<std::filesystem::path> stageFile;
};

// What the command line asks for: to start, or to stop at once with a text to print and an exit code (help, or
// one line saying what is wrong).
struct LaunchExit {
    std::string text;
    int code = 0;
};

std::variant<LaunchOptions, LaunchExit> ParseCommandLine(int argc, const char* const* argv);

// "540x960" as a size; none unless both sides are whole numbers from 1 to 16384.
std::optional<glm::ivec2> ParseSize(const std::string& text);

} // namespace Game
