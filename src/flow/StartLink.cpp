#include "flow/StartLink.h"

#include "engine/core/Log.h"

#include <charconv>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace Game::StartLink {
namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

std::optional<UrlParts> Parse(const std::string& text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    UrlParts parts{Part(url.get(), CURLUPART_SCHEME).value_or(""), Part(url.get(), CURLUPART_HOST).value_or(""),
                   Part(url.get(), CURLUPART_PATH).value_or("")};
    return parts;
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
    const std::optional<UrlParts> parts = Parse(url);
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
