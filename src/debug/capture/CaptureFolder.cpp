/*
 * Works out where pictures go and what they are called. The folder is derived afresh on each
 * request from the chosen one or the data folder, so a call to Use affects the very next path.
 * Names are composed freely and made safe in File.
 */
#include "debug/capture/CaptureFolder.h"

#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace Game::Dev::CaptureFolder {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> folder;
    return folder;
}

} // namespace

void Use(std::optional<fs::path> folder) { Chosen() = std::move(folder); }

fs::path Path() {
    if (const std::optional<fs::path>& chosen = Chosen())
        return chosen->lexically_normal();
    const std::optional<fs::path>& data = Platform::DataFolder::Get();
    if (!data)
        throw std::logic_error("The capture folder needs a data folder");
    // Purely textual, so the folder need not exist yet: "game/Data" gives "game/Capture".
    return (*data / ".." / "Capture").lexically_normal();
}

fs::path File(std::string_view name) { return Path() / SafeName(name); }

void Create() { fs::create_directories(Path()); }

std::string SafeName(std::string_view name) {
    std::string safe(name);
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
    // taken for control characters.
    for (char& c : safe)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    // Also true of an empty name, which becomes "_"; ".." becomes "__", while "a..b" is kept.
    if (safe.find_first_not_of('.') == std::string::npos)
        safe.assign(std::max<std::size_t>(safe.size(), 1), '_');
    return safe;
}

std::string LevelText(GameMode mode, int level) {
    return mode == GameMode::DailyChallenge ? fmt::format("Daily Challenge {}", level) : fmt::format("Level {}", level);
}

std::string LevelFileName(GameMode mode, int level) { return fmt::format("{}_{}.png", Name(mode), level); }

std::string StageFileName(GameMode mode, int level, int stage) {
    if (mode == GameMode::DailyChallenge && stage == 1)
        return LevelFileName(mode, level);
    return fmt::format("{}_{}_{}.png", Name(mode), level, stage);
}

// The names go in as they are; a '/' in one is replaced once the result passes through File.
std::string FloorFileName(std::string_view parentName, std::string_view name) {
    return fmt::format("floor_{}_{}.png", parentName, name);
}

} // namespace Game::Dev::CaptureFolder
