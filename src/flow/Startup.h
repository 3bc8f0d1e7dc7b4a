#pragma once
// Startup: the boot scene's controller. It sets 30 frames a second and runs the start of the game's services in
// their fixed order, telling each step on the loading view, then loads the scene "Game", which replaces the boot
// scene. That load destroys this component, whose token ends the sequence as a cancellation, not an error.
// An error in a service's start ends the sequence with the boot scene on screen and the error logged; the store is
// the exception, since the game runs on without one.
// Misuse: a boot scene without its Loading view (SetLoading before the first frame).
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "flow/Loading.h"

#include <string>

namespace Game::Startup {

class Startup final : public Engine::Component {
public:
    static constexpr const char* GameSceneName = "Game";
    static constexpr int BootFrameRate = 30;

    void SetLoading(Loading& loading) { _loading = loading; }

    // The application's version followed at once by the version stored at the first start.
    static std::string Version();
    void SetProgress(std::string progress);
    const std::string& Progress() const { return _progressText; }

protected:
    void Start() override;

private:
    static Engine::Task<> LoadAsync(Engine::Ref<Startup> self, Engine::CancellationToken ct);
    void SetProgressHooks();

    Engine::Ref<Loading> _loading;
    std::string _progressText;
};

} // namespace Game::Startup
