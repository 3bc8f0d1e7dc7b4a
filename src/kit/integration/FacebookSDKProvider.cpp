/*
 * Starts the social SDK and waits a bounded time for InitCallback, which records the outcome in
 * two flags.
 */
#include "kit/integration/FacebookSDKProvider.h"

#include "engine/core/Time.h"
#include "kit/Logging.h"
#include "kit/integration/BoundedWait.h"
#include "platform/Services.h"

namespace VerdiloxTeamQuil::Integration {

Engine::Task<> FacebookSDKProvider::InitializeSDK(Engine::CancellationToken token) {
    auto& social = Platform::Services::Social();
    if (social.IsInitialized()) {
        _isInitialized = true;
        social.ActivateApp();
        co_return;
    }
    social.Init([this] { InitCallback(); }, &FacebookSDKProvider::OnHideGame);
    token.ThrowIfCancellationRequested();
    // Both flags are polled because a refused start sets only _answered, which ends the wait early
    // instead of after the full five seconds.
    if (!co_await WaitUntilOrTimeout([this] { return _isInitialized || _answered; }, ServiceTimeoutSeconds, token) ||
        !_isInitialized)
        Logging::Warning("The social SDK did not start; going on without it");
}

void FacebookSDKProvider::InitCallback() {
    // An answer that comes after the timeout still activates the app and sets _isInitialized.
    _answered = true;
    auto& social = Platform::Services::Social();
    if (!social.IsInitialized())
        return;
    social.ActivateApp();
    _isInitialized = true;
}

void FacebookSDKProvider::OnHideGame(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

} // namespace VerdiloxTeamQuil::Integration
