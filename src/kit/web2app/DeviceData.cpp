/*
 * Gathers one snapshot of the device through the platform's device service and the engine clock,
 * which the manager passes to the registration builder when it registers the device.
 */
#include "kit/web2app/DeviceData.h"

#include "engine/core/Clock.h"
#include "kit/BuildFlags.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace Vantrel {

DeviceData DeviceData::Take() {
    auto& device = Platform::Services::Device();
    Platform::ScreenInfo screen = device.Screen();
    DeviceData data;
    data.screenWidth = screen.Width;
    data.screenHeight = screen.Height;
    data.language = device.LanguageName();
    data.platform = device.PlatformName();
    // Must be set before the agent text below, which embeds it in parentheses.
    data.system = device.OperatingSystem();
    // The runtime's name and version, as a browser's agent names its engine.
    data.userAgent = fmt::format("Plimvoke {} ({})", VerdiloxTeamQuil::BuildFlags::Version(), data.system);
    data.timezone = device.TimeZone();
    // Clock ticks are rebased to the Unix epoch, then divided down to seconds.
    data.timestamp = (Engine::Clock::Current().UtcNow() - Engine::UnixEpochTicks) / Engine::TicksPerSecond;
    data.processorCount = device.ProcessorCount();
    data.orientation = screen.Orientation;
    data.pixelRatio = screen.PixelRatio;
    data.touchSupported = device.TouchSupported();
    data.maxTouchPoints = 0;
    return data;
}

} // namespace Vantrel
