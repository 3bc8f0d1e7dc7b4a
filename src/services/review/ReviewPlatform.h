#pragma once
// What the review prompt asks of the platform: request a review flow (a token, or none on error), launch it with
// the token (true when it ran), and open the store's page of the game. Callbacks come back on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace Game {

class ReviewPlatform {
public:
    virtual ~ReviewPlatform() = default;
    virtual void RequestReviewFlow(std::function<void(std::optional<std::string> token)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& token, std::function<void(bool ok)> done) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Game
