#pragma once
// Review: the store's in-game review flow. RequestReviewFlow answers with a token, or none on error; LaunchReviewFlow
// runs the flow with that token and answers true when it ran; OpenUrl opens the store's page of the game. Answers
// come later, on the main thread. Misuse: launching with a token that RequestReviewFlow did not give.
#include <functional>
#include <optional>
#include <string>

namespace Platform {

class Review {
public:
    virtual ~Review() = default;
    virtual void RequestReviewFlow(std::function<void(std::optional<std::string> token)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& token, std::function<void(bool ok)> done) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Platform
