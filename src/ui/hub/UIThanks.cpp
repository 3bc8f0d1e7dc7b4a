/*
 * Starts hidden, and Show clears the last answer before the dialog opens, so an earlier Close is
 * not read again.
 */
#include "ui/hub/UIThanks.h"

namespace Game::UI {

void UIThanks::Awake() {
    _parts.dialog->HideImmediately();
    for (UIAppButton* button : {_parts.closeButton.Get(), _parts.closeBottomButton.Get()})
        button->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
}

void UIThanks::Show() {
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UIThanks::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
