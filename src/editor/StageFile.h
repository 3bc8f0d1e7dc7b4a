#pragma once
// StageFile: a stage file on disk, one MessagePack level record (the game's own form). Reading says what is wrong
// instead of throwing; writing replaces the file in one step, so a failed save leaves the old file whole.
#include "data/master/LevelMaster.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace StageEdit::StageFile {

// The record, or one line saying why the file could not be read or decoded.
std::variant<Game::Master::LevelMaster, std::string> Read(const std::filesystem::path& path);
// None when written; otherwise why not.
std::optional<std::string> Write(const std::filesystem::path& path, const Game::Master::LevelMaster& level);
// The same for a house room made from one of the level's rooms.
std::optional<std::string> Write(const std::filesystem::path& path, const Game::Master::MyHouseBlockMaster& room);
std::variant<Game::Master::MyHouseBlockMaster, std::string> ReadRoom(const std::filesystem::path& path);

} // namespace StageEdit::StageFile
