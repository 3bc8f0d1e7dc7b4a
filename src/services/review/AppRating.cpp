/*
 * Prefetches a review token and spends it when a rating is asked for. If no token is ready,
 * RateAndReview leaves a flag that the answer to the request picks up. A missing token or a failed
 * launch leads to the store page.
 */
#include "services/review/AppRating.h"

#include "engine/core/Ref.h"
#include "platform/Services.h"

#include <utility>

namespace Game {

void AppRating::InitReview(bool force) {
    if (_requesting)
        return;
    _requesting = true;
    // The answer may arrive after the component is gone; the reference then tests false and the
    // callback does nothing.
    Engine::Ref<AppRating> self(*this);
    ReviewManager().RequestReviewFlow([self, force](std::optional<std::string> token) {
        if (!self)
            return;
        AppRating& rating = *self.Get();
        rating._requesting = false;
        rating._playReviewInfo = std::move(token);
        // Read when the answer arrives, so a RateAndReview made during the silent prefetch still
        // gets its prompt or the store page.
        const bool launch = std::exchange(rating._launchWhenReady, false);
        if (!rating._playReviewInfo) {
            if (force || launch)
                rating.DirectlyOpen();
            return;
        }
        if (launch)
            rating.Launch();
    });
}

void AppRating::RateAndReview() {
    if (_playReviewInfo)
        return Launch();
    // The prefetch failed or is still running: ask again, and launch or open the store when it answers.
    _launchWhenReady = true;
    // Returns at once if a request is running, which is why the flag is set first.
    InitReview(true);
}

void AppRating::Launch() {
    // Taken out before launching, so a second call cannot reuse the token.
    const std::optional<std::string> info = std::exchange(_playReviewInfo, std::nullopt);
    if (!info)
        return;
    const std::string& token = *info;
    Engine::Ref<AppRating> self(*this);
    ReviewManager().LaunchReviewFlow(token, [self](bool ok) {
        if (self && !ok)
            self.Get()->DirectlyOpen();
    });
}

void AppRating::DirectlyOpen() { ReviewManager().OpenUrl(std::string(StoreDetailsAddress) + ApplicationId); }

Platform::Review& AppRating::ReviewManager() { return _reviewManager ? *_reviewManager : Platform::Services::Review(); }

} // namespace Game
