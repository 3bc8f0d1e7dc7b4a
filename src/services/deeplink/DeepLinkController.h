#pragma once
// DeepLinkController: the links that open the game. A web link is rewritten into the game's own scheme so its first
// path segment becomes the host the game controller checks; every other link passes unchanged. The last link stays
// for a controller that subscribes later.
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Game {

class DeepLinkController {
public:
    static DeepLinkController& Instance();
    static void ResetInstance();

    static std::string NormalizeUrl(std::string_view url);
    // The platform's link event, and the link the game was opened with.
    void OnDeepLinkActivatedCallback(std::string_view url);

    bool UsingDeepLink() const { return _usingDeepLink; }
    const std::string& DeeplinkURL() const { return _deeplinkUrl; }

    Engine::Event<const std::string&> OnDeepLinkActivated;

private:
    bool _usingDeepLink = false;
    std::string _deeplinkUrl;
};

} // namespace Game
