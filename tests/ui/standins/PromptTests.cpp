/*
 * Raises the notification and review prompts through the services the game uses and checks that
 * the game stands still until the player answers. A request makes the prompt appear, the click or
 * back key closes it, and the answer returns through a task, a stored permission or a callback.
 * Afterwards the game must run again at the time scale it had before.
 */
#include "engine/host/Application.h"
#include "services/notification/LocalNotificationManager.h"
#include "ui/standins/StandInFixture.h"
#include "ui/standins/UINotificationPrompt.h"
#include "ui/standins/UIReviewPrompt.h"

#include <optional>
#include <vector>

namespace UiTest {
namespace {

using Game::UI::UINotificationPrompt;
using Game::UI::UIReviewPrompt;

class PromptTest : public StandInFixture {
protected:
    // Looked up at every call because the first test restarts the game between its cases, and a
    // kept reference could belong to the earlier run.
    static UINotificationPrompt& Permission() { return *UINotificationPrompt::Instance(); }
    static UIReviewPrompt& Review() { return *UIReviewPrompt::Instance(); }

    // While a prompt stands the game is in the background and its time is still.
    static bool GamePaused() { return Engine::Application::IsPaused() && Engine::Time::TimeScale() == 0; }
    static bool GameRunsAt(float scale) {
        return !Engine::Application::IsPaused() && Engine::Time::TimeScale() == scale;
    }
};

TEST_F(PromptTest, ThePermissionPromptPausesTheGameUntilThePlayerAnswers) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool allowed;
    };
    // Leaving by the back key counts as a refusal, just like the deny button.
    const std::vector<Case> cases = {
        {"Allow", [this] { Click(Permission().AllowButton()); }, true},
        {"Don't allow", [this] { Click(Permission().DenyButton()); }, false},
        {"back key", [this] { PressBack(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Half speed instead of the usual 1 shows that closing the prompt restores the earlier
        // scale and does not simply set it to 1.
        Engine::Time::SetTimeScale(0.5f);
        Engine::Task<bool> asked = Game::LocalNotificationManager::RequestAuthorizationAsync();
        ASSERT_TRUE(RunUntil([] { return Permission().IsShown(); }, 5));
        RunSeconds(0.3);
        EXPECT_TRUE(GamePaused());
        EXPECT_FALSE(Hittable(behind->GameObject()));
        c.answer();
        ASSERT_TRUE(RunUntil([&] { return asked.IsCompleted(); }, 10));
        EXPECT_EQ(asked.Result(), c.allowed);
        EXPECT_FALSE(Permission().IsShown());
        EXPECT_TRUE(GameRunsAt(0.5f));
        Stop(); // each answer on a fresh install
        Start();
    }
}

TEST_F(PromptTest, OpeningTheSettingsShowsThePromptAgain) {
    // No task is returned on this path, so the answer is read from the platform's permission
    // afterwards.
    Platform::Services::Notifications().OpenSettings();
    ASSERT_TRUE(RunUntil([] { return Permission().IsShown(); }, 5));
    RunSeconds(0.3);
    Click(Permission().AllowButton());
    RunSeconds(0.5);
    EXPECT_EQ(Platform::Services::Notifications().Permission(), Platform::NotificationPermission::Allowed);
    EXPECT_TRUE(GameRunsAt(1));
}

TEST_F(PromptTest, TheReviewPromptPausesTheGameAndItsButtonEndsTheFlow) {
    std::optional<std::string> token;
    // The review takes two steps: the first request delivers a token, and the flow can be launched
    // only with it. The wait ensures that the optional is filled before it is dereferenced.
    Platform::Services::Review().RequestReviewFlow([&](std::optional<std::string> t) { token = std::move(t); });
    ASSERT_TRUE(RunUntil([&] { return token.has_value(); }, 5));
    // A list instead of a flag, so a callback that ran twice would be seen.
    std::vector<bool> ran;
    Platform::Services::Review().LaunchReviewFlow(*token, [&](bool done) { ran.push_back(done); });
    ASSERT_TRUE(RunUntil([] { return Review().IsShown(); }, 5));
    RunSeconds(0.3);
    EXPECT_TRUE(GamePaused());
    // The prompt must catch this click; the same click gets through once the prompt is closed.
    Click(*behind);
    EXPECT_EQ(behindClicks, 0);
    Click(Review().CloseButton());
    RunSeconds(0.5);
    EXPECT_EQ(ran, std::vector<bool>{true});
    EXPECT_FALSE(Review().IsShown());
    EXPECT_TRUE(GameRunsAt(1));
    Click(*behind);
    EXPECT_EQ(behindClicks, 1);
}

} // namespace
} // namespace UiTest
