/*
 * Answers questions about the machine from environment variables, system files and system calls,
 * falling back to a fixed value where a source gives nothing. Only the identifier is remembered:
 * it comes from memory, then from the kept file, and is otherwise newly made.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>
#include <thread>

namespace Platform::Desktop {

std::string LanguageNameOf(std::string_view locale) {
    // The first matching prefix wins, so the longer Chinese entries must stand before "zh".
    // "zh-TW" becomes "zh_TW" and gives chinesetraditional, while "zh_CN.UTF-8" passes those three
    // and gives chinesesimplified.
    static constexpr std::pair<std::string_view, std::string_view> names[] = {{"zh_TW", "chinesetraditional"},
                                                                              {"zh_HK", "chinesetraditional"},
                                                                              {"zh_Hant", "chinesetraditional"},
                                                                              {"zh", "chinesesimplified"},
                                                                              {"ja", "japanese"},
                                                                              {"de", "german"},
                                                                              {"fr", "french"},
                                                                              {"ko", "korean"},
                                                                              {"ru", "russian"},
                                                                              {"pt", "portuguese"},
                                                                              {"it", "italian"},
                                                                              {"es", "spanish"},
                                                                              {"en", "english"}};
    // "zh-TW" as a language tag reads as the locale "zh_TW".
    std::string normal(locale);
    std::ranges::replace(normal, '-', '_');
    for (const auto& [prefix, name] : names)
        if (normal.starts_with(prefix))
            return std::string(name);
    return "english";
}

std::string DesktopDevice::LanguageName() const {
    // The first variable that is set and not empty decides alone: with LANGUAGE "nl" and LANG
    // "de_DE" the answer is english, because LANG is not looked at.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return LanguageNameOf(value);
    return "english";
}

std::string DesktopDevice::UniqueIdentifier() {
    if (_id)
        return *_id;
    auto path = DataFolder::File("device-id");
    // A file that does not hold a UUID counts as missing, and the new id is written over it.
    if (path)
        if (auto kept = AtomicFile::Read(*path); kept && IsUuid(*kept))
            return *(_id = *kept);
    _id = NewUuid();
    // Without a data folder the id lives only in _id and is lost with this object.
    if (path)
        AtomicFile::Write(*path, *_id);
    return *_id;
}

std::string DesktopDevice::OperatingSystem() const {
    utsname name{};
    if (uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string DesktopDevice::TimeZone() const {
    // TZ may carry a leading colon, which is dropped: ":Europe/Berlin" gives "Europe/Berlin".
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return tz[0] == ':' ? tz + 1 : tz;
    std::ifstream file("/etc/timezone");
    std::string zone;
    if (file && std::getline(file, zone) && !zone.empty())
        return zone;
    return "UTC";
}

int DesktopDevice::ProcessorCount() const {
    // The standard library may report 0 when the count is unknown, so the result is raised to at
    // least 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace Platform::Desktop
