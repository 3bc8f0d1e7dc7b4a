#pragma once
// UIToggle: an on/off switch made of a UIAppButton and two looks. A click flips it; Set shows the look of the new
// value and raises OnChanged, also when called from code. It starts on.
// The toggle owns its button's click: it replaces every other handler of OnClickWithInterval when it is created.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIToggle : public Engine::Component {
public:
    UIToggle(Engine::GameObject& onObject, Engine::GameObject& offObject)
        : _onObject(onObject), _offObject(offObject) {}

    void Set(bool bOn);
    bool IsOn() const { return _bOn; }
    Engine::Event<bool>& OnChanged() { return _onChanged; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _onObject;
    Engine::Ref<Engine::GameObject> _offObject;
    bool _bOn = true;
    Engine::Ref<UIAppButton> _button;
    Engine::Event<bool> _onChanged;
};

} // namespace Game::UI
