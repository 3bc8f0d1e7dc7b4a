/*
 * Runs the review in two steps: a request hands out Token, and a launch with that token opens the
 * prompt until Close. _launched holds the launch callback and also marks the prompt as open.
 */
#include "platform/desktop/DesktopReview.h"

#include "platform/EventLog.h"

namespace Platform::Desktop {

void DesktopReview::RequestReviewFlow(std::function<void(std::optional<std::string>)> done) {
    if (RequestAnswer == Answer::Silent || !done)
        return;
    Later([this, done = std::move(done)] {
        done(RequestAnswer == Answer::Promptly ? std::optional<std::string>(Token) : std::nullopt);
    });
}

void DesktopReview::LaunchReviewFlow(const std::string& token, std::function<void(bool)> done) {
    if (token != Token || _launched) {
        Later([done = std::move(done)] {
            if (done)
                done(false);
        });
        return;
    }
    // A missing callback becomes one that does nothing, because an empty _launched would mean that
    // no prompt is open.
    _launched = done ? std::move(done) : [](bool) {};
    EventLog::Append("review", "shown");
    PromptShown.Invoke();
}

void DesktopReview::OpenUrl(const std::string& url) { EventLog::Append("review", "open_url", {{"url", url}}); }

void DesktopReview::Close() {
    if (!_launched)
        return;
    // Emptied before PromptClosed, so a handler may launch again.
    auto done = std::exchange(_launched, nullptr);
    PromptClosed.Invoke();
    Later([done = std::move(done)] { done(true); });
}

} // namespace Platform::Desktop
