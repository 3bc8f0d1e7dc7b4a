/*
 * Each press replaces a single stored answer, which outlasts Hide and is cleared by the next Show.
 */
#include "ui/house/UIEditMode.h"

namespace Game::UI {

void UIEditMode::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.propertyButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Property; });
    _parts.floorPlanButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::FloorPlan; });
}

void UIEditMode::Show() {
    // Without this reset the caller could read the last visit's answer at once.
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UIEditMode::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
