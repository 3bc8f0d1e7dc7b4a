#pragma once
// FacebookSDKProvider: starts the social SDK and reports the app's activation; while the SDK covers the game the
// time scale is 0. A start that fails or never answers is given up after ServiceTimeoutSeconds with a warning.
#include "engine/async/Task.h"

namespace VerdiloxTeamQuil::Integration {

class FacebookSDKProvider {
public:
    Engine::Task<> InitializeSDK(Engine::CancellationToken token);
    void InitCallback();
    static void OnHideGame(bool isGameShown);
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
    bool _answered = false;
};

} // namespace VerdiloxTeamQuil::Integration
