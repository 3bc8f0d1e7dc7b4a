#pragma once
// ReviewStar: one star of the review dialog's row: lit or unlit (exactly one face shows), and pressable; a press
// is passed on as its own OnClick.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class ReviewStar : public Engine::Component {
public:
    ReviewStar(Engine::GameObject& onObject, Engine::GameObject& offObject, UIAppButton& button)
        : _onObject(&onObject), _offObject(&offObject), _button(&button) {}

    void SetFilled(bool isFilled);
    bool IsFilled() const { return _onObject->ActiveSelf(); }
    Engine::Event<>& OnClick() { return _onClick; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _onObject;
    Engine::Ref<Engine::GameObject> _offObject;
    Engine::Ref<UIAppButton> _button;
    Engine::Event<> _onClick;
};

} // namespace Game::UI
