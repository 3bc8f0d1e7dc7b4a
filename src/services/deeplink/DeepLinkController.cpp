/*
 * Turns an incoming link into the form the game routes on, remembers it and tells the subscribers.
 * OnDeepLinkActivatedCallback is the entry; it relies on NormalizeUrl, which needs no instance.
 * The single controller is created on first use and lives until ResetInstance, which also ends its
 * subscriptions and any reference to it.
 */
#include "services/deeplink/DeepLinkController.h"

#include "engine/core/Log.h"

#include <memory>

namespace Game {

namespace {

constexpr std::string_view Https = "https://";

std::unique_ptr<DeepLinkController>& Holder() {
    static std::unique_ptr<DeepLinkController> instance;
    return instance;
}

// Every "https://" with the host (and port) after it, wherever it stands, is dropped.
std::string WithoutHttpsHosts(std::string_view url) {
    std::string out;
    for (std::size_t pos = 0; pos < url.size();) {
        const std::size_t found = url.find(Https, pos);
        if (found == std::string_view::npos) {
            out.append(url.substr(pos));
            break;
        }
        out.append(url.substr(pos, found - pos));
        std::size_t end = found + Https.size();
        const std::size_t hostStart = end;
        // The host ends at the next '/' or at the end of the link; that slash stays in the output.
        while (end < url.size() && url[end] != '/')
            ++end;
        if (end == hostStart) {
            // "https://" followed by "/" or nothing has no host to drop; keep it as it stands.
            out.append(Https);
        }
        pos = end;
    }
    return out;
}

} // namespace

DeepLinkController& DeepLinkController::Instance() {
    if (!Holder())
        Holder() = std::make_unique<DeepLinkController>();
    return *Holder();
}

void DeepLinkController::ResetInstance() { Holder().reset(); }

std::string DeepLinkController::NormalizeUrl(std::string_view url) {
    if (!url.starts_with(Https))
        return std::string(url);
    std::string rest = WithoutHttpsHosts(url);
    if (rest.starts_with('/'))
        rest.erase(0, 1);
    return "plimvoke://" + rest;
}

void DeepLinkController::OnDeepLinkActivatedCallback(std::string_view url) {
    const std::string normalized = NormalizeUrl(url);
    Engine::Log::Info("OnDeepLinkActivatedCallback: url: " + std::string(url) + ", normalizedUrl: " + normalized);
    // Stored before the event fires, so a handler that reads DeeplinkURL already sees this link.
    _deeplinkUrl = normalized;
    _usingDeepLink = true;
    OnDeepLinkActivated.Invoke(normalized);
}

} // namespace Game
