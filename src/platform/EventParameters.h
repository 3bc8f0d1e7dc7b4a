#pragma once
// Parameters of an analytics or tracking event, in the order they were added: receivers rely on that order.
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace Platform
