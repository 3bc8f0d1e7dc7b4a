#pragma once
// Logging: the kit's front to the engine log. Info and Debug lines are the filter tag, one blank and the message.
// Debug is compiled out: call it through VERDILOX_DEBUG_LOG, which the compiler type-checks but never evaluates
// unless VERDILOX_TEAM_QUIL_NEVER_DEFINED_SYMBOL is defined, and no build defines it.
#include <exception>
#include <string_view>

namespace VerdiloxTeamQuil {

class Logging {
public:
    static void Debug(std::string_view message, std::string_view filter = "#Debug#");
    static void Info(std::string_view message, std::string_view filter = "#Info#");
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& e);
    static void Assertion(std::string_view message);
};

} // namespace VerdiloxTeamQuil

#ifdef VERDILOX_TEAM_QUIL_NEVER_DEFINED_SYMBOL
#define VERDILOX_DEBUG_LOG(...) ::VerdiloxTeamQuil::Logging::Debug(__VA_ARGS__)
#else
#define VERDILOX_DEBUG_LOG(...) static_cast<void>(sizeof(::VerdiloxTeamQuil::Logging::Debug(__VA_ARGS__), 0))
#endif
