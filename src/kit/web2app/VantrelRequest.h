#pragma once
// VantrelRequest: one request to the web-to-app service: its endpoint (relative to the base address), its whole
// JSON body and a fresh UUID that names it in the queue of pending requests.
#include <string>

namespace Vantrel {

struct VantrelRequest {
    std::string endpoint;
    std::string payload;
    std::string guid;
};

} // namespace Vantrel
