#pragma once
// DesktopReview: the review flow is a prompt (raised as PromptShown for the game's UI to draw; the game pauses while
// it shows) that the player closes; the launch then answers that it ran. Opening the store page goes to the event
// log. Tests can make the request fail (no token) or stay silent.
#include "engine/core/Event.h"
#include "platform/Review.h"
#include "platform/desktop/StandIn.h"

namespace Platform::Desktop {

class DesktopReview final : public Review, private StandIn {
public:
    static constexpr const char* Token = "desktop-review";

    void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override;
    void LaunchReviewFlow(const std::string& token, std::function<void(bool)> done) override;
    void OpenUrl(const std::string& url) override;

    // The player's close button on the prompt.
    void Close();
    bool IsPromptShowing() const { return static_cast<bool>(_launched); }

    Answer RequestAnswer = Answer::Promptly;

    Engine::Event<> PromptShown;
    Engine::Event<> PromptClosed;

private:
    std::function<void(bool)> _launched;
};

} // namespace Platform::Desktop
