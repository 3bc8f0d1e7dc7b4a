/*
 * Turns presses on the dialog's two buttons into a single answer for the caller to read from
 * Result.
 */
#include "ui/house/UIProperty.h"

namespace Game::UI {

void UIProperty::Awake() {
    _parts.dialog->HideImmediately();
    _parts.backButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Back; });
    _parts.expandButton->OnClickWithInterval().Subscribe(*this, [this] {
        if (_result == ResultType::None)
            _result = ResultType::Expand;
    });
}

void UIProperty::Show(bool isImmediately) {
    // Cleared before the dialog opens, so the last showing's answer is not taken for a new one.
    _result = ResultType::None;
    if (isImmediately)
        _parts.dialog->ShowImmediately();
    else
        _parts.dialog->Show();
}

void UIProperty::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
