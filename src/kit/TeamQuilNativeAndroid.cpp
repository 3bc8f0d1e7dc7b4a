#include "kit/TeamQuilNativeAndroid.h"

#include "platform/EventLog.h"
#include "platform/Services.h"

namespace VerdiloxTeamQuil {

int TeamQuilNativeAndroid::ApiLevel() { return Platform::Services::Device().ApiLevel(); }

void TeamQuilNativeAndroid::OpenNotificationSettings() {
    Platform::EventLog::Append("system", "notification_settings");
}

bool TeamQuilNativeAndroid::IsNotificationEnabled() { return true; }

} // namespace VerdiloxTeamQuil
