#pragma once
// TeamQuilNativeAndroid: the few system calls of the phone's side, answered by the device service here: the API
// level, and the app's notification settings and switch.
namespace VerdiloxTeamQuil {

class TeamQuilNativeAndroid {
public:
    static int ApiLevel();
    static void OpenNotificationSettings();
    static bool IsNotificationEnabled();
};

} // namespace VerdiloxTeamQuil
