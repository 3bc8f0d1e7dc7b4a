#pragma once
// DesktopDevice: the language from LANGUAGE, LC_ALL or LANG; a random id per install in "device-id" of the data
// folder (per process without one); API level 33; the window's size as the screen.
#include "platform/Device.h"

#include <optional>

namespace Platform::Desktop {

class DesktopDevice final : public Device {
public:
    std::string UniqueIdentifier() override;
    int ApiLevel() const override { return 33; }
    std::string PlatformName() const override { return "LinuxPlayer"; }
    std::string LanguageName() const override;
    std::string OperatingSystem() const override;
    std::string TimeZone() const override;
    int ProcessorCount() const override;
    ScreenInfo Screen() const override { return _screen; }
    bool TouchSupported() const override { return false; }
    bool IsPortrait() const override { return _screen.Height >= _screen.Width; }

    void SetScreen(ScreenInfo screen) { _screen = std::move(screen); }

private:
    std::optional<std::string> _id;
    ScreenInfo _screen;
};

// The language name for a locale text such as "ja_JP.UTF-8"; english for what is not one of the game's.
std::string LanguageNameOf(std::string_view locale);

} // namespace Platform::Desktop
