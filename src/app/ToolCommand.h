#pragma once
// The development tools as sub-commands of the program:
//   plimvoke capture levels|stages|blocks [--first N] [--last N] [--daily] [--pattern N] [--language CODE]
//   plimvoke footage FILE [--palette FILE] [--seed N] [--result] [--mouse-offset] [--mute-music] [--mute-se]
// Each runs a scene of its own as a development build, on a data folder of its own (so the player's saves are never
// touched), and writes its pictures into "Capture" beside that folder: DIR/Capture with --data-dir DIR.
#include "app/CommandLine.h"
#include "debug/capture/LevelCaptureSettings.h"
#include "debug/footage/CreativeSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Game {

enum class ToolKind { CaptureLevels, CaptureStages, CaptureBlocks, Footage };

struct ToolOptions {
    ToolKind kind = ToolKind::CaptureLevels;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<glm::ivec2> size;
    Dev::LevelCaptureSettings levels;
    Dev::CreativeSettings footage;
};

// The footage scene's palette from a JSON file; throws std::invalid_argument naming the file and the fault.
Dev::CreativeColors LoadPalette(const std::filesystem::path& file);

// Whether the first argument names a tool.
bool IsToolCommand(int argc, const char* const* argv);
std::variant<ToolOptions, LaunchExit> ParseToolCommand(int argc, const char* const* argv);

} // namespace Game
