/*
 * Close is answered at once, but a claim is answered only from the advertisement's callback, so
 * Result() can stay None after the press.
 */
#include "ui/level/UIHintDialog.h"

#include "services/ads/AdManager.h"

namespace Game::UI {

void UIHintDialog::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    // The callback may come after the dialog is gone, so it holds a Ref and tests it before
    // writing the result.
    _parts.claimButton->Button().OnClickWithInterval().Subscribe(*this, [self = Engine::Ref<UIHintDialog>(this)] {
        AdManager::Instance().ShowReward(
            [self](bool rewarded) {
                if (self && rewarded)
                    self->_result = ResultType::Claim;
            },
            "hint", ToastPosition::Header);
    });
}

void UIHintDialog::Show() {
    _result = ResultType::None;
    _parts.claimButton->Setup();
    _parts.dialog->Show();
}

void UIHintDialog::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
