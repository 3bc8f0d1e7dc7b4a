/*
 * Runs the rating component in a small scene against a scripted review platform that records which
 * tokens are launched and how often the store page is opened. The fake calls back inside the
 * request itself, so a test can check the outcome right after RateAndReview returns.
 */
#include "engine/scene/Scene.h"
#include "services/review/AppRating.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

// Answers each request with the next scripted token, at once.
struct FakeReview final : Platform::Review {
    std::vector<std::optional<std::string>> tokens;
    std::vector<std::string> launched;
    int opened = 0;
    void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override {
        // The token is copied out before its entry is erased. A script that has run out answers
        // like a request that got no token.
        auto token = tokens.empty() ? std::nullopt : tokens.front();
        if (!tokens.empty())
            tokens.erase(tokens.begin());
        done(token);
    }
    void LaunchReviewFlow(const std::string& token, std::function<void(bool)> done) override {
        launched.push_back(token);
        done(true);
    }
    void OpenUrl(const std::string&) override { ++opened; }
};

class AppRatingTest : public ::testing::Test {
protected:
    AppRating& Started(std::vector<std::optional<std::string>> tokens) {
        review->tokens = std::move(tokens);
        AppRating& rating = scene.CreateObject("rating").AddComponent<AppRating>();
        // The platform is handed over before the scene starts, so the component already has the
        // fake when its start runs.
        rating.SetPlatform(review);
        scene.RunStart();
        return rating;
    }
    Engine::Scene scene{"Rating"};
    std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>();
};

TEST_F(AppRatingTest, EachLaunchUsesItsOwnToken) {
    AppRating& rating = Started({"first", "second"});
    rating.RateAndReview();
    rating.RateAndReview();
    EXPECT_EQ(review->launched, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(review->opened, 0);
}

TEST_F(AppRatingTest, WithoutATokenTheStorePageOpensOnce) {
    // Two empty answers are scripted, so a second request would get no token either, and the page
    // must still open just once.
    AppRating& rating = Started({std::nullopt, std::nullopt});
    rating.RateAndReview();
    EXPECT_TRUE(review->launched.empty());
    EXPECT_EQ(review->opened, 1);
}

} // namespace
