#pragma once
// The one log of the process. Errors are counted, since the test player and CI fail on any logged error.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Logs an error object with its type and message, at error level.
void Exception(const std::exception& error);
void Exception(std::exception_ptr error);

// How many errors have been logged since the last reset.
int ErrorCount();
void ResetErrorCount();

// Sends every line to a file as well as to the console; an empty path stops that.
void SetFile(const std::string& path);

// A tap sees every line; tests use it to assert on what was logged. One tap at a time.
using Tap = std::function<void(Level, std::string_view)>;
void SetTap(Tap tap);

} // namespace Engine::Log
