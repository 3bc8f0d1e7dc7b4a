#pragma once
// ToolRun: what a development tool asks of the program that hosts it: a picture of the frame being made, written
// after it is drawn; lines of progress; and the end of the run, done or failed with its reason. One run at a time;
// Reset begins the next. Misuse: asking for two pictures in one frame (the second replaces the first).
#include "engine/async/Task.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Game::Dev::ToolRun {

void Reset();

// The picture of this frame, once drawn, goes to the file.
void Shoot(std::filesystem::path file);
// The file asked for this frame, taken by the host after drawing.
std::optional<std::filesystem::path> TakeShot();
// Pictures written so far.
int ShotCount();
void CountShot();

// One line on standard output, such as "Level 3 (3/200)".
void Progress(const std::string& line);

void Finish();
// Ends the run; the first reason is kept.
void Fail(std::string reason);
bool Done();
const std::optional<std::string>& Failure();

// Awaits a tool's run and ends the tool with it: done when the run returns, failed with the reason when it throws
// or is stopped, so no run can end without telling the host.
Engine::Task<> RunToEnd(Engine::Task<> run);

} // namespace Game::Dev::ToolRun
