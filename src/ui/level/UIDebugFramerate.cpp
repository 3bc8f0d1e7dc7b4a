/*
 * Counts frames until a sample has run long enough, writes their average rate and starts the next
 * sample; outside development builds Awake leaves before any button is subscribed.
 */
#include "ui/level/UIDebugFramerate.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/BuildFlags.h"

#include <fmt/format.h>

namespace Game::UI {

void UIDebugFramerate::Awake() {
    if (!VerdiloxTeamQuil::BuildFlags::IsDevelopment()) {
        GameObject().SetActive(false);
        return;
    }
    _parts.resolveButton->OnClickWithInterval().Subscribe(*this, [this] { _onResolve.Invoke(); });
    _parts.timeoutButton->OnClickWithInterval().Subscribe(*this, [this] { _onTimeout.Invoke(); });
    _prevTime = Engine::Time::RealNow();
}

void UIDebugFramerate::Update() {
    ++_frameCount;
    const double now = Engine::Time::RealNow();
    const double elapsed = now - _prevTime;
    if (elapsed < SampleSeconds)
        return;
    // Divides by the time really elapsed, not the nominal half second: 30 frames in 0.6 s show
    // 50.0.
    _parts.fpsText->SetText(fmt::format("FPS: {:04.1f}", _frameCount / elapsed));
    _frameCount = 0;
    _prevTime = now;
}

} // namespace Game::UI
