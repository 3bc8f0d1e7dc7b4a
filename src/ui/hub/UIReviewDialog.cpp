/*
 * Keeps the star count in step with the lit stars and turns the buttons into a result. Taps and
 * Show both go through OnClickStarView, so the two can't disagree.
 */
#include "ui/hub/UIReviewDialog.h"

namespace Game::UI {

void UIReviewDialog::Awake() {
    _parts.dialog->HideImmediately();
    _parts.rateNowButton->OnClickWithInterval().Subscribe(*this, [this] { OnClickRateNow(); });
    _parts.noThanksButton->OnClickWithInterval().Subscribe(*this, [this] { OnClickNoThanks(); });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { OnClickClose(); });
    for (int i = 0; i < static_cast<int>(_parts.starViews.size()); ++i) {
        _parts.starViews[i]->SetFilled(false);
        _parts.starViews[i]->OnClick().Subscribe(*this, [this, i] { OnClickStarView(i); });
    }
}

void UIReviewDialog::Show() {
    _result = ResultType::None;
    _parts.dialog->Show();
    OnClickStarView(static_cast<int>(_parts.starViews.size()) - 1);
}

void UIReviewDialog::Hide() { _parts.dialog->Hide(); }

void UIReviewDialog::OnClickStarView(int clickIndex) {
    // Index 2 gives a count of 3 and lights stars 0 to 2. The first star gives 1, so no tap
    // reaches zero.
    _starCount = clickIndex + 1;
    for (int i = 0; i < static_cast<int>(_parts.starViews.size()); ++i)
        _parts.starViews[i]->SetFilled(i <= clickIndex);
}

} // namespace Game::UI
