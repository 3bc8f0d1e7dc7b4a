#pragma once
// TeamQuilNativeAndroid: the few system calls of the phone's side: the API level from the device service, and the
// app's notification settings and switch from the notifications service.
namespace VerdiloxTeamQuil {

class TeamQuilNativeAndroid {
public:
    static int ApiLevel();
    static void OpenNotificationSettings();
    static bool IsNotificationEnabled();
};

} // namespace VerdiloxTeamQuil
