/*
 * Sends messages through one spdlog logger with two sinks: coloured stderr, and a dist_sink that
 * holds the log file or nothing. Info, Warning, Error and both Exception overloads end in Write,
 * which logs, counts errors and then calls the tap. The state is built by whichever call comes
 * first.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <typeinfo>

namespace Engine::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    // Holds the file, if any; it can be swapped while spdlog's flusher thread flushes it.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> file;
    int errors = 0;
    Tap tap;
};

State& Get() {
    static State state = [] {
        State s;
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        s.file = std::make_shared<spdlog::sinks::dist_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("plimvoke", spdlog::sinks_init_list{console, s.file});
        s.logger->set_level(spdlog::level::info);
        // A warning or an error reaches the file at once, the rest within a second, not in 4 KB chunks.
        s.logger->flush_on(spdlog::level::warn);
        // The periodic flush reaches only registered loggers, so without this line info messages
        // could sit in the file's buffer.
        spdlog::register_logger(s.logger);
        spdlog::flush_every(std::chrono::seconds(1));
        return s;
    }();
    return state;
}

void Write(Level level, std::string_view message) {
    State& state = Get();
    switch (level) {
    case Level::Info:
        state.logger->info(message);
        break;
    case Level::Warning:
        state.logger->warn(message);
        break;
    case Level::Error:
        ++state.errors;
        state.logger->error(message);
        break;
    }
    // Runs after the count is raised, so a tap that reads ErrorCount during an error finds that
    // error included.
    if (state.tap)
        state.tap(level, message);
}

} // namespace

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

namespace {

// "std::runtime_error" rather than the compiler's mangled "St13runtime_error".
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; when it fails,
    // the mangled name is logged instead.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

} // namespace

// typeid on a reference gives the object's dynamic type, so a std::runtime_error passed as
// std::exception keeps its own name.
void Exception(const std::exception& error) { Write(Level::Error, TypeName(typeid(error)) + ": " + error.what()); }

// Rethrows to learn the type; something not derived from std::exception, such as a thrown int, is
// logged without detail.
void Exception(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(Level::Error, "unknown exception");
    }
}

int ErrorCount() { return Get().errors; }
void ResetErrorCount() { Get().errors = 0; }

void SetFile(const std::string& path) {
    State& state = Get();
    state.logger->flush();
    if (path.empty())
        state.file->set_sinks({});
    else {
        // Opens without truncating, so an existing file is appended to. If opening throws, the
        // previous sink is still in place.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path);
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        state.file->set_sinks({std::move(file)});
    }
}

void SetTap(Tap tap) { Get().tap = std::move(tap); }

} // namespace Engine::Log
