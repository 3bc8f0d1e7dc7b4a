#pragma once
// AppRating: the in-app review prompt the result flow asks for after a good rating. A token is fetched when the
// component starts; one token serves one launch. Whenever the prompt cannot run, the store page opens instead.
// Misuse: calling RateAndReview again before the last one finished; the second waits on the same request.
#include "data/singleton/SingletonComponent.h"
#include "services/review/ReviewPlatform.h"

#include <memory>
#include <optional>
#include <string>

namespace Game {

class AppRating : public SingletonComponent<AppRating> {
public:
    static constexpr const char* StoreDetailsAddress = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* ApplicationId = "com.plimvoke.game";

    void SetPlatform(std::shared_ptr<ReviewPlatform> platform) { _reviewManager = std::move(platform); }
    void Start() override { InitReview(false); }

    void RateAndReview();
    void DirectlyOpen();

private:
    void InitReview(bool force);
    void Launch();

    std::shared_ptr<ReviewPlatform> _reviewManager;
    std::optional<std::string> _playReviewInfo;
    bool _requesting = false;
    bool _launchWhenReady = false;
};

} // namespace Game
