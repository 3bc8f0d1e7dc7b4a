/*
 * Moves level and room records between disk and memory through one shared read path and one shared
 * write path; the public functions only choose the record type and its codec. Failures travel back
 * as text for the caller to show: a variant holding the message when reading, a filled optional
 * when writing.
 */
#include "editor/StageFile.h"

#include "data/master/LevelMasterCodec.h"
#include "platform/AtomicFile.h"

#include <fmt/format.h>
#include <span>

namespace StageEdit::StageFile {
namespace {

namespace fs = std::filesystem;

template <typename Record, typename Decode>
std::variant<Record, std::string> ReadRecord(const fs::path& path, Decode decode) {
    // With an error_code the check reports a missing or unreachable path as false instead of
    // throwing.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return fmt::format("{} is not a file", path.string());
    const std::optional<std::string> bytes = Platform::AtomicFile::Read(path);
    if (!bytes)
        return fmt::format("Cannot read {}", path.string());
    try {
        // The span only views the bytes, which stay alive until decode returns. A decode error
        // becomes a message; other exception types pass through.
        return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    } catch (const Game::Master::MasterDecodeError& failure) {
        return fmt::format("{} is not a stage file: {}", path.filename().string(), failure.what());
    }
}

std::optional<std::string> WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // Checked first, so an unnamed save gets its own message and never reaches the disk.
    if (path.empty())
        return "No file name to save to";
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Platform::AtomicFile::Write(path, text))
        return fmt::format("Cannot write {}", path.string());
    return std::nullopt;
}

} // namespace

std::variant<Game::Master::LevelMaster, std::string> Read(const fs::path& path) {
    return ReadRecord<Game::Master::LevelMaster>(path, Game::Master::DecodeLevelMaster);
}

std::variant<Game::Master::MyHouseBlockMaster, std::string> ReadRoom(const fs::path& path) {
    return ReadRecord<Game::Master::MyHouseBlockMaster>(path, Game::Master::DecodeMyHouseBlockMaster);
}

std::optional<std::string> Write(const fs::path& path, const Game::Master::LevelMaster& level) {
    return WriteBytes(path, Game::Master::Encode(level));
}

std::optional<std::string> Write(const fs::path& path, const Game::Master::MyHouseBlockMaster& room) {
    return WriteBytes(path, Game::Master::Encode(room));
}

} // namespace StageEdit::StageFile
