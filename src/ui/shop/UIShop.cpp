#include "ui/shop/UIShop.h"

namespace Game::UI {

void UIShop::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
}

void UIShop::Show() {
    _result = ResultType::None;
    _parts.dialog->Show();
}

void UIShop::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
