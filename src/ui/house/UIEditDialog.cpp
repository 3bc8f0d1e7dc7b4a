/*
 * Each press overwrites one stored result for the caller to read, and Hide leaves that result in
 * place.
 */
#include "ui/house/UIEditDialog.h"

namespace Game::UI {

void UIEditDialog::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.propertyButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Property; });
    _parts.floorPlanButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::FloorPlan; });
    _parts.upgradeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Upgrade; });
}

void UIEditDialog::Show() {
    // Cleared on opening, so an answer from the previous time is not taken for a new one.
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UIEditDialog::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
