#pragma once
// The development tools as sub-commands of the program:
//   plimvoke capture levels|stages [--first N] [--last N] [--daily] [--pattern N] [--language CODE]
//   plimvoke capture floors [--house N]   plimvoke capture blocks
//   plimvoke footage FILE [--palette FILE] [--seed N] [--result] [--mouse-offset] [--mute-music] [--mute-se]
//   plimvoke prototype blocks|children|floors [its fields] [--picture SECONDS]
// Each runs a scene of its own as a development build, on a temporary data folder of its own (so the player's saves
// are never touched), and writes its pictures into "Capture" in the data folder: DIR/Capture with --data-dir DIR. The
// footage and the prototypes open a window; a prototype with --picture runs without one and writes a single picture.
#include "app/CommandLine.h"
#include "debug/capture/LevelCaptureSettings.h"
#include "debug/footage/CreativeSettings.h"
#include "debug/prototype/PrototypeSettings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Game {

enum class ToolKind { CaptureLevels, CaptureStages, CaptureFloors, CaptureBlocks, Footage, Prototype };

struct ToolOptions {
    ToolKind kind = ToolKind::CaptureLevels;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<glm::ivec2> size;
    Dev::LevelCaptureSettings levels;
    Dev::CreativeSettings footage;
    Dev::PrototypeSettings prototype;
    std::optional<int> house; // the floors of one house; every house when unset
};

// Whether the tool runs in a window (the footage, a prototype without --picture) rather than headless.
bool RunsInWindow(const ToolOptions& options);

// The footage scene's palette from a JSON file; throws std::invalid_argument naming the file and the fault.
Dev::CreativeColors LoadPalette(const std::filesystem::path& file);

// The tools by name, with the line the help gives each.
struct ToolSummary {
    const char* name;
    const char* line;
};
extern const std::array<ToolSummary, 3> Tools;

// Whether the command names a tool: its first word that is neither an option nor an option's value. The options
// --data-dir, --assets and --size may stand before the tool's name as well as after its command.
bool IsToolCommand(int argc, const char* const* argv);
std::variant<ToolOptions, LaunchExit> ParseToolCommand(int argc, const char* const* argv);

} // namespace Game
