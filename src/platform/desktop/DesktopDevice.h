#pragma once
// DesktopDevice: the language from LANGUAGE, LC_ALL or LANG; a random id per install in "device-id" of the data
// folder (per process without one); API level 33; the window's size as the screen;
// "LinuxPlayer" as the platform unless a test plays another.
#include "platform/Device.h"

#include <optional>

namespace Platform::Desktop {

class DesktopDevice final : public Device {
public:
    std::string UniqueIdentifier() override;
    int ApiLevel() const override { return 33; }
    std::string PlatformName() const override { return _platformName; }
    std::string LanguageName() const override;
    std::string OperatingSystem() const override;
    std::string TimeZone() const override;
    int ProcessorCount() const override;
    ScreenInfo Screen() const override { return _screen; }
    bool TouchSupported() const override { return false; }
    bool IsPortrait() const override { return _screen.Height >= _screen.Width; }

    void SetScreen(ScreenInfo screen) { _screen = std::move(screen); }
    // What the game branches on per platform (the iPhone's restore button, its purchase button) is tried here.
    void SetPlatformName(std::string name) { _platformName = std::move(name); }

private:
    std::optional<std::string> _id;
    ScreenInfo _screen;
    std::string _platformName = "LinuxPlayer";
};

// The language name for a locale text such as "ja_JP.UTF-8"; english for what is not one of the game's.
std::string LanguageNameOf(std::string_view locale);

} // namespace Platform::Desktop
