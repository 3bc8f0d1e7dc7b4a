#pragma once
// UIDebugFramerate: a development build's frame-rate readout, written every half second of real time as
// "FPS: 59.8", with two buttons that raise OnResolve and OnTimeout for the debug tools. Outside development builds
// it switches itself off when created.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIDebugFramerate : public SingletonComponent<UIDebugFramerate> {
public:
    static constexpr const char* ScreenName = "UIDebugFramerate";
    static constexpr int ScreenOrder = SortingOrder::Toast;
    static constexpr double SampleSeconds = 0.5;

    struct Parts {
        Engine::Ref<Engine::Label> fpsText;
        Engine::Ref<UIAppButton> resolveButton;
        Engine::Ref<UIAppButton> timeoutButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIDebugFramerate(Parts parts) : _parts(std::move(parts)) {}

    Engine::Event<>& OnResolve() { return _onResolve; }
    Engine::Event<>& OnTimeout() { return _onTimeout; }

protected:
    void Awake() override;
    void Update() override;

private:
    Parts _parts;
    int _frameCount = 0;
    double _prevTime = 0;
    Engine::Event<> _onResolve;
    Engine::Event<> _onTimeout;
};

} // namespace Game::UI
