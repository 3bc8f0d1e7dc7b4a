/*
 * Passes log calls on to the engine log, adding the filter tag to Debug and Info lines only; both
 * of those come out at the engine's info level.
 */
#include "kit/Logging.h"

#include "engine/core/Log.h"

#include <string>

namespace VerdiloxTeamQuil {
namespace {

std::string Tagged(std::string_view filter, std::string_view message) {
    std::string line(filter);
    line += ' ';
    line += message;
    return line;
}

} // namespace

void Logging::Debug(std::string_view message, std::string_view filter) { Engine::Log::Info(Tagged(filter, message)); }
void Logging::Info(std::string_view message, std::string_view filter) { Engine::Log::Info(Tagged(filter, message)); }
void Logging::Warning(std::string_view message) { Engine::Log::Warning(message); }
void Logging::Error(std::string_view message) { Engine::Log::Error(message); }
void Logging::Exception(const std::exception& e) { Engine::Log::Exception(e); }
// Drops the message: an assertion leaves no trace in the log.
void Logging::Assertion(std::string_view) {}

} // namespace VerdiloxTeamQuil
