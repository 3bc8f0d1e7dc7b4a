#include "ui/standins/UIReviewPrompt.h"

#include "platform/desktop/StandIns.h"

namespace Game::UI {
namespace {

Platform::Desktop::DesktopReview& Review() { return Platform::Desktop::Current().Review; }

} // namespace

void UIReviewPrompt::Awake() {
    _dialog->HideImmediately();
    Review().PromptShown.Subscribe(*this, [this] { Follow(true); });
    Review().PromptClosed.Subscribe(*this, [this] { Follow(false); });
    _close->OnClickWithInterval().Subscribe(*this, [] { Review().Close(); });
    _dialog->OnBackClicked().Subscribe(*this, [] { Review().Close(); });
    if (Review().IsPromptShowing())
        Follow(true);
}

void UIReviewPrompt::Follow(bool shown) { ShowPausing(_pause, *_dialog, shown); }

} // namespace Game::UI
