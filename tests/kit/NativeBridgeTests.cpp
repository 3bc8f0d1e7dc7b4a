#include "KitFixture.h"
#include "kit/TeamQuilNativeAndroid.h"

namespace {

using VerdiloxTeamQuil::TeamQuilNativeAndroid;

class NativeBridgeTests : public Testing::KitFixture {};

// The switch and the settings page are the notification service's own: what the player allowed, and its prompt.
TEST_F(NativeBridgeTests, TheNotificationSwitchAndSettingsAnswerFromTheNotificationService) {
    EXPECT_FALSE(TeamQuilNativeAndroid::IsNotificationEnabled());
    TeamQuilNativeAndroid::OpenNotificationSettings();
    ASSERT_TRUE(Desk().Notifications.IsPromptShowing());
    Desk().Notifications.Answer(true);
    Frame();
    EXPECT_TRUE(TeamQuilNativeAndroid::IsNotificationEnabled());
    TeamQuilNativeAndroid::OpenNotificationSettings();
    Desk().Notifications.Answer(false);
    Frame();
    EXPECT_FALSE(TeamQuilNativeAndroid::IsNotificationEnabled());
}

} // namespace
