/*
 * Splits an address with libcurl's URL functions: one handle parses the text, then each part is
 * copied out of it.
 */
#include "platform/Url.h"

#include <memory>

namespace Platform {
namespace {

std::string Part(const Curl::Table& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part the address lacks makes this call fail, which gives the empty string.
    if (curl.UrlGet(url, part, &text, 0) != CURLUE_OK)
        return {};
    std::string value(text);
    // libcurl allocated this text, so its own free releases it, after the copy.
    curl.Free(text);
    return value;
}

} // namespace

std::optional<UrlParts> ParseUrl(const Curl::Table& curl, const std::string& text) {
    const std::unique_ptr<CURLU, decltype(curl.UrlCleanup)> url(curl.Url(), curl.UrlCleanup);
    if (!url || curl.UrlSet(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return UrlParts{.scheme = Part(curl, url.get(), CURLUPART_SCHEME),
                    .host = Part(curl, url.get(), CURLUPART_HOST),
                    .path = Part(curl, url.get(), CURLUPART_PATH),
                    .query = Part(curl, url.get(), CURLUPART_QUERY)};
}

} // namespace Platform
