/*
 * Turns a link into a start level by a row of tests: libcurl present, link parsed, scheme, host,
 * number, range. The first test that fails ends the reading with nullopt, so a returned level has
 * passed them all.
 */
#include "flow/StartLink.h"

#include "engine/core/Log.h"
#include "platform/Curl.h"
#include "platform/Url.h"

#include <charconv>
#include <fmt/format.h>

namespace Game::StartLink {
namespace {

// The first run of characters other than '/' and '?'.
std::string FirstSegment(const std::string& path) {
    // For "/3/4" begin is 1 and the next mark is at 2, which leaves "3". With no closing mark the
    // count is huge and substr stops at the end of the text.
    const std::size_t begin = path.find_first_not_of("/?");
    if (begin == std::string::npos)
        return {};
    return path.substr(begin, path.find_first_of("/?", begin) - begin);
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and stops at the first character that doesn't fit, so "3a" leaves
    // stop short of end and is refused. A number too large for int comes back as an error, while
    // "-3" parses and fails the range test later.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> StartLevel(const std::string& url) {
    std::string missing;
    const Platform::Curl::Table* curl = Platform::Curl::Functions(missing);
    if (!curl) {
        Engine::Log::Warning("A link is ignored, libcurl cannot be loaded: " + missing);
        return std::nullopt;
    }
    const std::optional<Platform::UrlParts> parts = Platform::ParseUrl(*curl, url);
    if (!parts) {
        Engine::Log::Warning("Invalid URL: " + url);
        return std::nullopt;
    }
    if (parts->scheme != "http" && parts->scheme != "https" && parts->scheme != "plimvoke") {
        Engine::Log::Warning("Invalid URL scheme: " + parts->scheme);
        return std::nullopt;
    }
    if (parts->host != "vantrel")
        return std::nullopt;
    const std::optional<int> level = ParseInt(FirstSegment(parts->path));
    if (!level) {
        Engine::Log::Warning("Start level is invalid.");
        return std::nullopt;
    }
    if (*level < MinStartLevel || *level > MaxStartLevel) {
        Engine::Log::Warning(fmt::format("Start level is invalid: {}", *level));
        return std::nullopt;
    }
    return level;
}

} // namespace Game::StartLink
