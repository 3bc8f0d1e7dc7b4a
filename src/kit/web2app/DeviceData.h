#pragma once
// DeviceData: the device fingerprint sent with the device registration.
#include <cstdint>
#include <string>

namespace Vantrel {

struct DeviceData {
    float screenWidth = 0;
    float screenHeight = 0;
    std::string language;
    std::string platform;
    std::string userAgent;
    std::string system;
    std::string timezone;
    std::int64_t timestamp = 0;
    int processorCount = 0;
    std::string orientation;
    float pixelRatio = 1;
    int maxTouchPoints = 0;
    bool touchSupported = false;

    // Taken from the device now, on the main thread.
    static DeviceData Take();
};

} // namespace Vantrel
