#pragma once
// UIRewardButton: a button that plays a rewarded advertisement. After Setup it waits, with a turning mark and the
// button inert, until an advertisement is ready, polling every frame; from then on it stays usable until the next
// Setup, even if readiness goes away again.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIRewardButton : public Engine::Component {
public:
    UIRewardButton(UIAppButton& button, Engine::GameObject& loading) : _button(&button), _loading(loading) {}

    void Setup();
    void SetLoading(bool isLoading);
    bool IsLoading() const { return _isLoading; }
    UIAppButton& Button() const { return *_button; }

protected:
    void Update() override;

private:
    Engine::Ref<UIAppButton> _button;
    Engine::Ref<Engine::GameObject> _loading;
    bool _isLoading = false;
};

} // namespace Game::UI
