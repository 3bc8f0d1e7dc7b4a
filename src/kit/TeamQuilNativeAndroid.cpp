/*
 * Forwards each call to a platform service and keeps no state, so answers are read afresh.
 */
#include "kit/TeamQuilNativeAndroid.h"

#include "platform/Services.h"

namespace VerdiloxTeamQuil {

int TeamQuilNativeAndroid::ApiLevel() { return Platform::Services::Device().ApiLevel(); }

void TeamQuilNativeAndroid::OpenNotificationSettings() { Platform::Services::Notifications().OpenSettings(); }

// Only Allowed counts as enabled; any other permission state gives false.
bool TeamQuilNativeAndroid::IsNotificationEnabled() {
    return Platform::Services::Notifications().Permission() == Platform::NotificationPermission::Allowed;
}

} // namespace VerdiloxTeamQuil
