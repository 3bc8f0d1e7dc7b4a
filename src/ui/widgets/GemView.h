#pragma once
// GemView: the gem balance inside a dialog, with a plus mark that opens the shop. Show reads the balance; the dialog
// calls RefreshGemText after the shop closes. The view owns its button's click and raises OnClick instead.
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class GemView : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> gemText;
        Engine::Ref<Engine::GameObject> addImage;
        Engine::Ref<UIAppButton> button;
    };
    explicit GemView(const Parts& parts) : _gemText(parts.gemText), _addImage(parts.addImage), _button(parts.button) {}

    void Show(bool bAddButton);
    void RefreshGemText();
    void Hide();
    Engine::Event<>& OnClick() { return _onClick; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Label> _gemText;
    Engine::Ref<Engine::GameObject> _addImage;
    Engine::Ref<UIAppButton> _button;
    Engine::Event<> _onClick;
};

} // namespace Game::UI
