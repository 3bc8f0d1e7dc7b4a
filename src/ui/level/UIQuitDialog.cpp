/*
 * Records which button was pressed and leaves closing to Hide. Show resets the answer before
 * opening, so an earlier Retry or Quit isn't read again.
 */
#include "ui/level/UIQuitDialog.h"

namespace Game::UI {

void UIQuitDialog::Awake() {
    _parts.dialog->HideImmediately();
    _parts.retryButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Retry; });
    _parts.quitButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Quit; });
}

void UIQuitDialog::Show() {
    _result = ResultType::Show;
    _parts.dialog->Show();
}

void UIQuitDialog::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
