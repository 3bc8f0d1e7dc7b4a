#include "ui/failure/UIBombExploded.h"

#include "data/Global.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Game::UI {

void UIBombExploded::Awake() {
    _parts.dialog->HideImmediately();
    _parts.continueButton->Button().OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Continue; });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.gemView->OnClick().Subscribe(*this, [this] { _result = ResultType::Gem; });
    // The offer is this dialog's to grant only while the player sees it.
    _parts.failOfferButton->OnReflectFailOffer = [self = Engine::Ref<UIBombExploded>(this)] {
        if (!self || !self->_parts.dialog->IsShow())
            return false;
        self->_result = ResultType::ReflectFailOffer;
        return true;
    };
}

void UIBombExploded::Show() {
    _result = ResultType::None;
    _parts.gemView->Show(true);
    _parts.dialog->Show();
    _parts.costText->SetText(std::to_string(Global::ContinueCost));
    _parts.failOfferButton->RefreshContent();
    // An advertisement pays for this continue; a gem price beside it would mislead.
    _parts.cost->SetActive(false);
    _parts.continueButton->Setup();
}

void UIBombExploded::Hide() { _parts.dialog->Hide(); }

void UIBombExploded::RefreshGemText() { _parts.gemView->RefreshGemText(); }

} // namespace Game::UI
