#pragma once
// Url: the parts of an address, read by libcurl. Contract: an address libcurl cannot read gives nothing; a part the
// address lacks is empty. Schemes libcurl does not speak ("plimvoke://") are read too.
#include "platform/Curl.h"

#include <optional>
#include <string>

namespace Platform {

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
};

std::optional<UrlParts> ParseUrl(const Curl::Table& curl, const std::string& text);

} // namespace Platform
