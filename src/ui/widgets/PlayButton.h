#pragma once
// PlayButton: the big button that starts a level. Setup writes its text and picks the normal or the hard-level look;
// a click is passed on as the play button's own OnClickWithInterval.
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/Layout.h"
#include "ui/widgets/UIAppButton.h"

#include <string>

namespace Game::UI {

class PlayButton : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<UIAppButton> button;
        Engine::Ref<Engine::GameObject> normal;
        Engine::Ref<Engine::GameObject> hard;
        Engine::Ref<Engine::Label> text;
        // The hard look also recolours the face and its lip.
        Engine::Ref<Engine::Image> face;
        Engine::Ref<Engine::Image> lip;
        Layout::ButtonLook normalLook;
        Layout::ButtonLook hardLook;
    };
    explicit PlayButton(Parts parts) : _parts(std::move(parts)) {}

    void Setup(std::string text, bool bHard);
    Engine::Event<>& OnClickWithInterval() { return _onClickWithInterval; }
    UIAppButton& Button() const { return *_parts.button; }
    bool IsHard() const { return _parts.hard->ActiveSelf(); }

protected:
    void Awake() override;

private:
    Parts _parts;
    Engine::Event<> _onClickWithInterval;
};

} // namespace Game::UI
