#pragma once
// AppRating: the in-app review prompt the result flow asks for after a good rating. A token is fetched when the
// component starts; one token serves one launch. Whenever the prompt cannot run, the store page opens instead.
// Misuse: calling RateAndReview again before the last one finished; the second waits on the same request.
#include "data/singleton/SingletonComponent.h"
#include "platform/Review.h"

#include <memory>
#include <optional>
#include <string>

namespace Game {

class AppRating : public SingletonComponent<AppRating> {
public:
    static constexpr const char* StoreDetailsAddress = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* ApplicationId = "com.plimvoke.game";

    // Another review service than the device's, for tests.
    void SetPlatform(std::shared_ptr<Platform::Review> platform) { _reviewManager = std::move(platform); }
    void Start() override { InitReview(false); }

    void RateAndReview();
    void DirectlyOpen();

private:
    void InitReview(bool force);
    void Launch();
    Platform::Review& ReviewManager();

    std::shared_ptr<Platform::Review> _reviewManager;
    std::optional<std::string> _playReviewInfo;
    bool _requesting = false;
    bool _launchWhenReady = false;
};

} // namespace Game
