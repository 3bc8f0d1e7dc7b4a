/*
 * Posts and cancels local notifications through a platform object held in one static state.
 * SetPlatform has to come first, then Initialize to register the channel that Set and SetRepeat
 * post to. Posting and clearing pass through one permission check, while opening the settings and
 * asking for permission need only a platform. Fire times are computed in local ticks with
 * LocalDate.
 */
#include "services/notification/LocalNotificationManager.h"

#include "data/localization/LocalizationManager.h"
#include "engine/async/Yield.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "kit/integration/SDKParameter.h"
#include "services/economy/LocalDate.h"

#include <fmt/format.h>

namespace Game {

namespace {

// Shared by all the static methods; it is created on first use and lives until the program ends.
struct State {
    std::shared_ptr<Platform::Notifications> platform;
    bool registeredChannel = false;
};

State& Get() {
    static State state;
    return state;
}

// Asks the platform on every call, so a permission changed while the game runs counts from the
// next call. Without a platform the answer is false.
bool Allowed() { return Get().platform && Get().platform->Permission() == Platform::NotificationPermission::Allowed; }

std::string TimeText(Engine::Ticks ticks) {
    const LocalDate::Date date = LocalDate::DateOf(ticks);
    // Ticks since midnight, split by division: 61509 seconds give hour 17, then 1025 minutes % 60
    // = 5, then 61509 % 60 = 9, printed as 17:05:09.
    const Engine::Ticks inDay = ticks - LocalDate::StartOfDay(ticks);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.Year, date.Month, date.Day,
                       inDay / Engine::TicksPerHour, inDay / Engine::TicksPerMinute % 60,
                       inDay / Engine::TicksPerSecond % 60);
}

} // namespace

void LocalNotificationManager::SetPlatform(std::shared_ptr<Platform::Notifications> platform) {
    Get().platform = std::move(platform);
}

// Clears only the channel flag; the platform stays set, and the next Initialize registers the
// channel again.
void LocalNotificationManager::ResetInstance() { Get().registeredChannel = false; }

void LocalNotificationManager::Initialize() {
    // Without a platform the flag stays false, so a later call, made once SetPlatform has supplied
    // one, can still register the channel.
    if (Get().registeredChannel || !Get().platform)
        return;
    Get().registeredChannel = true;
    const std::string productName = VerdiloxTeamQuil::Integration::SDKParameter::ApplicationName();
    Get().platform->RegisterChannel({.Id = ChannelId,
                                     .Name = productName,
                                     .Description = productName,
                                     .Importance = Platform::NotificationImportance::High,
                                     .ShowBadge = true,
                                     .EnableVibration = true,
                                     .EnableLights = false,
                                     .CanBypassDnd = false,
                                     .Group = {},
                                     .LockScreen = Platform::LockScreenVisibility::Private});
}

void LocalNotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
    if (!Allowed())
        return;
    // elapsedTime is a delay in seconds from now: 90 fires a minute and a half later.
    const Engine::Ticks fire = LocalDate::Now() + elapsedTime * Engine::TicksPerSecond;
    Engine::Log::Info("FireTime: " + TimeText(fire));
    Get().platform->Post(ChannelId,
                         {.Title = title, .Text = message, .FireTime = fire, .RepeatInterval = std::nullopt});
}

Engine::Ticks LocalNotificationManager::FirstFireTime(Engine::Ticks localNow, int hour, int minute) {
    const Engine::Ticks today =
        LocalDate::StartOfDay(localNow) + hour * Engine::TicksPerHour + minute * Engine::TicksPerMinute;
    // The comparison is strict: for 17:00, a call at exactly 17:00:00 still yields today, and one
    // tick later yields tomorrow.
    return localNow > today ? today + Engine::TicksPerDay : today;
}

void LocalNotificationManager::SetRepeat(const std::string& title, const std::string& message, int hour, int minute) {
    if (!Allowed())
        return;
    const Engine::Ticks fire = FirstFireTime(LocalDate::Now(), hour, minute);
    Engine::Log::Info("FirstFireTime: " + TimeText(fire));
    Get().platform->Post(ChannelId,
                         {.Title = title, .Text = message, .FireTime = fire, .RepeatInterval = Engine::TicksPerDay});
}

void LocalNotificationManager::RemoveAll() {
    if (Allowed())
        Get().platform->CancelAll();
}

void LocalNotificationManager::ClearAllBadges() {
    if (Allowed())
        Get().platform->ClearShown();
}

void LocalNotificationManager::OpenNotificationSettings() {
    // Checks the platform but not the permission, so the settings can be opened while
    // notifications are denied.
    if (Get().platform)
        Get().platform->OpenSettings();
}

bool LocalNotificationManager::GetPermissionAllowed() { return Allowed(); }

bool LocalNotificationManager::IsNotificationPermissionRequested() {
    // A request still pending counts as requested, as does a denial.
    return Get().platform && Get().platform->Permission() != Platform::NotificationPermission::NotRequested;
}

Engine::Task<bool> LocalNotificationManager::RequestAuthorizationAsync() {
    // The coroutine keeps its own shared pointer, so the platform stays alive across the waits
    // even if SetPlatform replaces it meanwhile.
    const std::shared_ptr<Platform::Notifications> platform = Get().platform;
    if (!platform)
        co_return false;
    platform->RequestPermission();
    // Polls once per frame. If the status is not pending right after the request, the loop is
    // skipped and the result returned without waiting.
    while (platform->Permission() == Platform::NotificationPermission::RequestPending)
        co_await Engine::NextFrame();
    co_return platform->Permission() == Platform::NotificationPermission::Allowed;
}

void LocalNotificationManager::ScheduleDailyReminder() {
    auto& texts = VerdiloxTeamQuil::LocalizationManager::Instance();
    // The texts are looked up now, so the reminder is posted in the wording that applies at
    // scheduling time.
    SetRepeat(texts.Get("NOTIF_TITLE"), texts.Get("NOTIF_MESSAGE"), 17, 0);
}

} // namespace Game
