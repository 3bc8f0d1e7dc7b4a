#pragma once
// Device: what the game may know of the machine it runs on.
#include <string>

namespace Platform {

struct ScreenInfo {
    float Width = 540;
    float Height = 960;
    float PixelRatio = 1;
    std::string Orientation = "portrait";
};

class Device {
public:
    virtual ~Device() = default;
    // A random id made at the first start and kept in the data folder; never the machine's own.
    virtual std::string UniqueIdentifier() = 0;
    virtual int ApiLevel() const = 0;
    virtual std::string PlatformName() const = 0;
    // The system language's name in lower case ("english", "japanese", "chinesesimplified").
    virtual std::string LanguageName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string TimeZone() const = 0;
    virtual int ProcessorCount() const = 0;
    virtual ScreenInfo Screen() const = 0;
    virtual bool TouchSupported() const = 0;
    virtual bool IsPortrait() const = 0;
};

} // namespace Platform
