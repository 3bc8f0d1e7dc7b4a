#pragma once
// CaptureFolder: where the capture tools write their pictures: the folder the tool host chose, else "Capture" beside
// the data folder; and the file names of levels, stages and floors within it. A name is only ever a file name:
// separators and dots that would climb out of the folder are replaced, so no object's name can put a picture elsewhere.
// Misuse: asking for a path with neither a folder in use nor a data folder (throws std::logic_error).
#include "data/GameMode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Dev::CaptureFolder {

// The folder the pictures go to from now on; none goes back to "Capture" beside the data folder.
void Use(std::optional<std::filesystem::path> folder);
std::filesystem::path Path();
// Path() joined with the name made safe; throws std::logic_error without a data folder.
std::filesystem::path File(std::string_view name);
// Creates Path(); throws std::filesystem::filesystem_error when it cannot.
void Create();

// The name made a plain file name: '/', '\\' and control characters become '_', and a name of dots alone too.
std::string SafeName(std::string_view name);

// "Level 3" or "Daily Challenge 3".
std::string LevelText(GameMode mode, int level);
// "Level_3.png" or "DailyChallenge_3.png": one picture of a whole level.
std::string LevelFileName(GameMode mode, int level);
// "Level_3_2.png" for stage 2 (counted from 1); a daily level has one file per stage too: the first stage keeps
// "DailyChallenge_3.png", a later one adds "_" and its number, so no stage overwrites another.
std::string StageFileName(GameMode mode, int level, int stage);
// "floor_Parent_Name.png".
std::string FloorFileName(std::string_view parentName, std::string_view name);

} // namespace Game::Dev::CaptureFolder
