/*
 * Dresses the button for a normal or a hard level and forwards its clicks. Setup sets both
 * variants each time, so it can be called again for another level.
 */
#include "ui/widgets/PlayButton.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void PlayButton::Awake() {
    _parts.button->OnClickWithInterval().Subscribe(*this, [this] { _onClickWithInterval.Invoke(); });
}

void PlayButton::Setup(std::string text, bool bHard) {
    _parts.text->SetText(std::move(text));
    _parts.normal->SetActive(!bHard);
    _parts.hard->SetActive(bHard);
    const Layout::ButtonLook& look = bHard ? _parts.hardLook : _parts.normalLook;
    _parts.face->SetColor(look.face);
    _parts.lip->SetColor(look.lip);
    // This is a local copy, so the new colour must be written back; a label without a shadow stays
    // without one.
    if (std::optional<Engine::TextShadow> shadow = _parts.text->Shadow()) {
        shadow->color = look.lip;
        _parts.text->SetShadow(shadow);
    }
}

} // namespace Game::UI
