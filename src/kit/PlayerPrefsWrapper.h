/*
 * Gives static access to a handful of preference keys: a float for the play time, ints for the
 * counts and text for the install fields. The class holds no state, so it needs no instance.
 */
#pragma once
// PlayerPrefsWrapper: the install and play-count keys of the preference store. Writes stay in memory until Save.
#include <string>

namespace Game {

class PlayerPrefsWrapper {
public:
    // These strings are the names values are stored under. Changing one orphans what is already
    // saved on a device, and its getter then reads as if nothing had been written.
    static constexpr const char* InstallVersionKey = "install_version";
    static constexpr const char* InstallTimeKey = "install_time";
    static constexpr const char* InstallLocalTimeKey = "install_local_time";
    static constexpr const char* InstallDateKey = "install_date";
    static constexpr const char* StartCountKey = "start_count";
    static constexpr const char* PlayTimeKey = "play_time";
    static constexpr const char* TotalPlayCountKey = "total_play_count";
    static constexpr const char* TotalLevelPlayCountKey = "total_level_play_count";
    // Has no getter or setter in this class; code that uses it must go to the preference store
    // directly.
    static constexpr const char* DayKey = "day";

    static float GetPlayTime();
    static void SetPlayTime(float playTime);
    static int GetTotalPlayCount();
    static void SetTotalPlayCount(int playCount);
    static int GetTotalLevelPlayCount();
    static void SetTotalLevelPlayCount(int playCount);
    static std::string GetInstallVersion();
    static void SetInstallVersion(const std::string& installVersion);
    static std::string GetInstallTime();
    static void SetInstallTime(const std::string& installTime);
    static std::string GetInstallLocalTime();
    static void SetInstallLocalTime(const std::string& installTime);
    static std::string GetInstallDate();
    static void SetInstallDate(const std::string& installDate);
    static int GetStartCount();
    static void SetStartCount(int startCount);
    static void Save();
};

} // namespace Game
