/*
 * Checks the local notification manager through a fake platform that records channels and posts,
 * at local times the tests choose. The permission field decides the outcome: with it allowed each
 * reminder leaves a post to inspect, and while it is not yet requested nothing is posted. SetUp
 * resets the manager before handing it the fake, so a channel registered in an earlier test is not
 * remembered.
 */
#include "ServicesFixture.h"
#include "engine/assets/AssetStore.h"
#include "services/notification/LocalNotificationManager.h"
#include "support/Folders.h"

namespace {

using namespace Game;

struct FakePlatform final : Platform::Notifications {
    Platform::NotificationPermission permission = Platform::NotificationPermission::NotRequested;
    // Counts registrations, while the field below keeps only the last channel; the count is what
    // shows that a repeated Initialize registers nothing new.
    int channels = 0;
    Platform::NotificationChannel channel;
    std::vector<Platform::LocalNotificationContent> posted;
    void RegisterChannel(const Platform::NotificationChannel& c) override {
        ++channels;
        channel = c;
    }
    void Post(const std::string&, const Platform::LocalNotificationContent& n) override { posted.push_back(n); }
    void CancelAll() override { posted.clear(); }
    void ClearShown() override {}
    void OpenSettings() override {}
    Platform::NotificationPermission Permission() override { return permission; }
    // Leaves the request pending and never answers it; a test that needs an outcome sets the
    // permission field itself.
    void RequestPermission() override { permission = Platform::NotificationPermission::RequestPending; }
};

class NotificationTest : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        LocalNotificationManager::ResetInstance();
        LocalNotificationManager::SetPlatform(platform);
    }
    void TearDown() override {
        LocalNotificationManager::SetPlatform(nullptr);
        ServicesFixture::TearDown();
    }
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

TEST_F(NotificationTest, TheDailyReminderFiresAtTheNextFivePm) {
    platform->permission = Platform::NotificationPermission::Allowed;
    // At 16:59 the next 17:00 is still the same day. One second past the hour it moves to the
    // following day, which here also crosses from March into April.
    SetLocalTime(2026, 3, 31, 16, 59, 0);
    LocalNotificationManager::SetRepeat("t", "m", 17, 0);
    SetLocalTime(2026, 3, 31, 17, 0, 1);
    LocalNotificationManager::SetRepeat("t", "m", 17, 0);
    ASSERT_EQ(platform->posted.size(), 2u);
    EXPECT_EQ(platform->posted[0].FireTime, LocalDate::FromDate(2026, 3, 31, 17));
    EXPECT_EQ(platform->posted[1].FireTime, LocalDate::FromDate(2026, 4, 1, 17));
    EXPECT_EQ(platform->posted[1].RepeatInterval, Engine::TicksPerDay);
    EXPECT_TRUE(Logged(Engine::Log::Level::Info, "FirstFireTime: 2026-04-01 17:00:00"));
}

TEST_F(NotificationTest, WithoutPermissionNothingIsPostedOrLogged) {
    LocalNotificationManager::SetRepeat("t", "m", 17, 0);
    LocalNotificationManager::Set("t", "m", 60);
    EXPECT_TRUE(platform->posted.empty());
    // The log stays empty too, so a reminder that is not posted leaves no line about its first
    // fire time.
    EXPECT_TRUE(_log.empty());
    EXPECT_FALSE(LocalNotificationManager::IsNotificationPermissionRequested());
    platform->permission = Platform::NotificationPermission::Denied;
    // A denial counts as requested: the question is whether the player was asked, not what the
    // answer was.
    EXPECT_TRUE(LocalNotificationManager::IsNotificationPermissionRequested());
    LocalNotificationManager::Initialize();
    LocalNotificationManager::Initialize();
    // Two calls register one channel, and the denied permission does not stop the registration.
    EXPECT_EQ(platform->channels, 1);
}

TEST_F(NotificationTest, TheChannelIsRegisteredWithTheGamesNameAndItsSettings) {
    Engine::Assets::SetRoot(Testing::ShippedAssets());
    LocalNotificationManager::Initialize();
    const Platform::NotificationChannel& c = platform->channel;
    EXPECT_EQ(c.Name, "Plimvoke");
    EXPECT_EQ(c.Description, "Plimvoke");
    EXPECT_EQ(c.Importance, Platform::NotificationImportance::High);
    EXPECT_TRUE(c.ShowBadge);
    EXPECT_TRUE(c.EnableVibration);
    EXPECT_FALSE(c.EnableLights);
    EXPECT_FALSE(c.CanBypassDnd);
    EXPECT_EQ(c.Group, "");
    EXPECT_EQ(c.LockScreen, Platform::LockScreenVisibility::Private);
}

} // namespace
