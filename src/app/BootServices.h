#pragma once
// BootServices: the boot scene's component that builds what lives for the whole run (the web-to-app client, the
// sound, the intake of the links that open the game, the stand-ins' views) and then the start-up sequence, once
// the loading view's first picture is on screen: none of it is drawn there, and the picture comes sooner.
// A second boot in one run (the development build's Restart) finds the services still there and starts the
// sequence alone. Misuse: a boot scene that also adds the start-up sequence itself (it would run twice).
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "flow/Loading.h"

namespace Game {

class BootServices final : public Engine::Component {
public:
    void SetLoading(Startup::Loading& loading) { _loading = loading; }

protected:
    void Start() override;

private:
    static Engine::Task<> BuildAfterFirstFrame(Engine::Ref<BootServices> self, Engine::CancellationToken ct);

    Engine::Ref<Startup::Loading> _loading;
};

} // namespace Game
