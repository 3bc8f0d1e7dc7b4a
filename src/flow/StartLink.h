#pragma once
// StartLink: reads the start level out of a web-to-app link: the scheme "plimvoke", http or https, the host
// "vantrel" and a first path segment from 1 to 10 ("plimvoke://vantrel/3"). Every other link gives none, with a
// warning that says why, except a link to another host, which is not meant for this and is passed over silently.
// Links are read with libcurl; without it every link gives none, with a warning.
#include <optional>
#include <string>

namespace Game::StartLink {

inline constexpr int MinStartLevel = 1;
inline constexpr int MaxStartLevel = 10;

std::optional<int> StartLevel(const std::string& url);

} // namespace Game::StartLink
