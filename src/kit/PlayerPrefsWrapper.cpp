/*
 * Maps each typed accessor onto one key of the platform preference store. Nothing is cached here,
 * so a getter asks the store on every call. The getters pass no fallback, so a key that was never
 * written yields the store's own default. The setters do not call Save; a caller can change
 * several values and then save once.
 */
#include "kit/PlayerPrefsWrapper.h"

#include "platform/Preferences.h"

namespace Game {

using Platform::Preferences::GetFloat;
using Platform::Preferences::GetInt;
using Platform::Preferences::GetString;

float PlayerPrefsWrapper::GetPlayTime() { return GetFloat(PlayTimeKey); }
void PlayerPrefsWrapper::SetPlayTime(float playTime) { Platform::Preferences::SetFloat(PlayTimeKey, playTime); }
int PlayerPrefsWrapper::GetTotalPlayCount() { return GetInt(TotalPlayCountKey); }
// Replaces the stored count and does not add to it: to record one more play after a read of 4, the
// caller passes 5.
void PlayerPrefsWrapper::SetTotalPlayCount(int playCount) {
    Platform::Preferences::SetInt(TotalPlayCountKey, playCount);
}
int PlayerPrefsWrapper::GetTotalLevelPlayCount() { return GetInt(TotalLevelPlayCountKey); }
void PlayerPrefsWrapper::SetTotalLevelPlayCount(int playCount) {
    Platform::Preferences::SetInt(TotalLevelPlayCountKey, playCount);
}
std::string PlayerPrefsWrapper::GetInstallVersion() { return GetString(InstallVersionKey); }
void PlayerPrefsWrapper::SetInstallVersion(const std::string& installVersion) {
    Platform::Preferences::SetString(InstallVersionKey, installVersion);
}
std::string PlayerPrefsWrapper::GetInstallTime() { return GetString(InstallTimeKey); }
// Stored as the caller wrote it, with no check of the format, so reader and writer must agree on
// one.
void PlayerPrefsWrapper::SetInstallTime(const std::string& installTime) {
    Platform::Preferences::SetString(InstallTimeKey, installTime);
}
std::string PlayerPrefsWrapper::GetInstallLocalTime() { return GetString(InstallLocalTimeKey); }
void PlayerPrefsWrapper::SetInstallLocalTime(const std::string& installTime) {
    Platform::Preferences::SetString(InstallLocalTimeKey, installTime);
}
std::string PlayerPrefsWrapper::GetInstallDate() { return GetString(InstallDateKey); }
void PlayerPrefsWrapper::SetInstallDate(const std::string& installDate) {
    Platform::Preferences::SetString(InstallDateKey, installDate);
}
int PlayerPrefsWrapper::GetStartCount() { return GetInt(StartCountKey); }
void PlayerPrefsWrapper::SetStartCount(int startCount) { Platform::Preferences::SetInt(StartCountKey, startCount); }
void PlayerPrefsWrapper::Save() { Platform::Preferences::Save(); }

} // namespace Game
