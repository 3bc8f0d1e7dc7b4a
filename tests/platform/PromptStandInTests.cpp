// The desktop stand-ins a player answers: the notification permission prompt and the review prompt. Answers land a
// frame later; what they were given goes to the event log.
#include "engine/core/MainThread.h"
#include "platform/DataFolder.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopReview.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Platform::NotificationPermission;
using Platform::Desktop::Answer;

// Gives each test an empty data folder and an empty queue of posted work. The queue is shared by
// the whole process, and the callbacks in these tests capture locals by reference, so one left
// over would run in a later test against variables that no longer exist. That is why it is cleared
// on both sides.
class PromptStandInTests : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("plimvoke-prompts-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Platform::DataFolder::Set(folder);
        Engine::MainThread::Clear();
    }
    void TearDown() override {
        Engine::MainThread::Clear();
        Platform::DataFolder::Set(std::nullopt);
        std::filesystem::remove_all(folder);
    }
    // Time moves only when a test calls this, so what is checked before it is the state within the
    // same frame.
    static void Frame() { Engine::MainThread::RunPosted(); }
    // Reads the file whole, newlines included; if there is no file yet the result is an empty
    // string.
    std::string Log() const {
        std::ifstream file(folder / "events.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::filesystem::path folder;
};

TEST_F(PromptStandInTests, ThePermissionPromptWaitsForThePlayerAndTheSettingsShowItAgain) {
    Platform::Desktop::DesktopNotifications notifications;
    int shown = 0, closed = 0;
    auto onShown = notifications.PromptShown.Subscribe([&] { ++shown; });
    auto onClosed = notifications.PromptClosed.Subscribe([&] { ++closed; });
    notifications.RequestPermission();
    EXPECT_EQ(notifications.Permission(), NotificationPermission::RequestPending);
    EXPECT_EQ(shown, 0) << "the prompt comes a frame later";
    Frame();
    ASSERT_TRUE(notifications.IsPromptShowing());
    // A second frame without an answer shows that the request does not settle by itself.
    Frame();
    EXPECT_EQ(notifications.Permission(), NotificationPermission::RequestPending) << "nobody answered yet";
    notifications.Answer(false);
    Frame();
    EXPECT_EQ(notifications.Permission(), NotificationPermission::Denied);

    notifications.OpenSettings();
    // No frame is run first: opening the settings shows the prompt at once, unlike a permission
    // request.
    EXPECT_TRUE(notifications.IsPromptShowing());
    notifications.Answer(true);
    Frame();
    EXPECT_EQ(notifications.Permission(), NotificationPermission::Allowed);
    // One prompt came from the request and one from the settings, and each was answered once.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 2);

    notifications.Post("channel", {.Title = "Bonus", .Text = "Come back", .FireTime = 42, .RepeatInterval = 7});
    const std::string log = Log();
    // Each piece is looked for on its own, so the order of the fields is left free. The fire time
    // 42 must appear as quoted text.
    for (const char* logged : {"settings_opened", "scheduled", "\"Bonus\"", "\"42\"", "\"repeat\""})
        EXPECT_NE(log.find(logged), std::string::npos) << logged;
}

TEST_F(PromptStandInTests, APermissionRequestCanFailOrStaySilent) {
    // A failure settles as denied, while silence leaves the request pending. Neither puts a prompt
    // on screen.
    for (auto [answer, expected] : {std::pair{Answer::Fails, NotificationPermission::Denied},
                                    std::pair{Answer::Silent, NotificationPermission::RequestPending}}) {
        Platform::Desktop::DesktopNotifications notifications;
        notifications.RequestAnswer = answer;
        notifications.RequestPermission();
        Frame();
        // One frame is enough for the normal prompt to appear; the second would catch an answer or
        // a prompt that came late.
        Frame();
        EXPECT_EQ(notifications.Permission(), expected);
        EXPECT_FALSE(notifications.IsPromptShowing());
    }
}

TEST_F(PromptStandInTests, TheReviewFlowRunsWhenThePlayerClosesItsPrompt) {
    Platform::Desktop::DesktopReview review;
    std::optional<std::string> token;
    review.RequestReviewFlow([&](std::optional<std::string> given) { token = std::move(given); });
    EXPECT_FALSE(token);
    Frame();
    // This stops the test if there is no token, as it is dereferenced below.
    ASSERT_TRUE(token);

    std::vector<bool> ran;
    review.LaunchReviewFlow(*token, [&](bool ok) { ran.push_back(ok); });
    EXPECT_TRUE(review.IsPromptShowing());
    // Launched while the real prompt is still open. The refusal arrives after one frame, and the
    // first launch keeps waiting until its prompt is closed, so the results read false, then true.
    review.LaunchReviewFlow("forged", [&](bool ok) { ran.push_back(ok); });
    Frame();
    EXPECT_EQ(ran, std::vector<bool>{false}) << "only the token it gave launches";
    review.Close();
    Frame();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ran, (std::vector<bool>{false, true}));

    review.OpenUrl("https://example.invalid/game");
    EXPECT_NE(Log().find("https://example.invalid/game"), std::string::npos);
}

TEST_F(PromptStandInTests, AFailedReviewRequestAnswersWithoutAToken) {
    Platform::Desktop::DesktopReview review;
    review.RequestAnswer = Answer::Fails;
    bool answered = false;
    // Starts with a value, so finding it empty later proves that the callback replaced it. The
    // flag separately proves that the callback ran.
    std::optional<std::string> token{"stale"};
    review.RequestReviewFlow([&](std::optional<std::string> given) {
        answered = true;
        token = std::move(given);
    });
    Frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(token);
}

TEST_F(PromptStandInTests, TheChannelsSettingsAreRecorded) {
    Platform::Desktop::DesktopNotifications notifications;
    // The expected text fixes the order of the fields as well as their values: flags and
    // enumerators are written as lowercase words, and an empty group is still written.
    notifications.RegisterChannel({.Id = "id",
                                   .Name = "Game",
                                   .Description = "About",
                                   .Importance = Platform::NotificationImportance::High,
                                   .ShowBadge = true,
                                   .EnableVibration = true,
                                   .EnableLights = false,
                                   .CanBypassDnd = false,
                                   .Group = "",
                                   .LockScreen = Platform::LockScreenVisibility::Private});
    EXPECT_NE(
        Log().find(R"("fields":{"id":"id","name":"Game","description":"About","importance":"high","badge":"true",)"
                   R"("vibration":"true","lights":"false","bypass_dnd":"false","group":"","lock_screen":"private"})"),
        std::string::npos)
        << Log();
}

} // namespace
