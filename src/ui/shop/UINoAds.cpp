#include "ui/shop/UINoAds.h"

namespace Game::UI {

void UINoAds::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
}

void UINoAds::Show() {
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UINoAds::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
