#include "flow/StartLink.h"

#include "engine/core/Log.h"
#include "platform/Curl.h"

#include <charconv>
#include <fmt/format.h>
#include <memory>

namespace Game::StartLink {
namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
};

std::optional<std::string> Part(const Platform::Curl::Table& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl.UrlGet(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string value(text);
    curl.Free(text);
    return value;
}

std::optional<UrlParts> Parse(const Platform::Curl::Table& curl, const std::string& text) {
    std::unique_ptr<CURLU, decltype(curl.UrlCleanup)> url(curl.Url(), curl.UrlCleanup);
    if (!url || curl.UrlSet(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) { return Part(curl, url.get(), which).value_or(""); };
    return UrlParts{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PATH)};
}

// The first run of characters other than '/' and '?'.
std::string FirstSegment(const std::string& path) {
    const std::size_t begin = path.find_first_not_of("/?");
    if (begin == std::string::npos)
        return {};
    return path.substr(begin, path.find_first_of("/?", begin) - begin);
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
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
    const std::optional<UrlParts> parts = Parse(*curl, url);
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
