/*
 * Records the player's answer in _result, which the caller reads through Result; Awake wires the
 * inputs once, and Show resets the answer for each showing.
 */
#include "ui/failure/UITimeUp.h"

#include "data/Global.h"

#include <string>

namespace Game::UI {

void UITimeUp::Awake() {
    _parts.dialog->HideImmediately();
    _parts.continueButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Continue; });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.gemView->OnClick().Subscribe(*this, [this] { _result = ResultType::Gem; });
    // The offer is this dialog's to grant only while the player sees it.
    _parts.failOfferButton->OnReflectFailOffer = [self = Engine::Ref<UITimeUp>(this)] {
        // The button keeps this callback, so self is tested in case the dialog is gone; returning
        // false leaves _result as it was.
        if (!self || !self->_parts.dialog->IsShow())
            return false;
        self->_result = ResultType::ReflectFailOffer;
        return true;
    };
}

void UITimeUp::Show() {
    // Cleared first, so that an answer from an earlier showing is not read as this one's.
    _result = ResultType::None;
    _parts.livesView->Show(false);
    _parts.gemView->Show(true);
    _parts.dialog->Show();
    _parts.costText->SetText(std::to_string(Global::ContinueCost));
    _parts.failOfferButton->RefreshContent();
}

void UITimeUp::Hide() { _parts.dialog->Hide(); }

void UITimeUp::RefreshGemText() { _parts.gemView->RefreshGemText(); }

} // namespace Game::UI
