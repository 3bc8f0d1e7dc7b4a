/*
 * Plays the notice in and out, and runs the timed notice as a task that checks the clock and the
 * press once a frame. The task uses the same Show and Hide as direct callers.
 */
#include "ui/tutorial/UITutorialDialog.h"

#include "engine/async/Yield.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace Game::UI {

void UITutorialDialog::Show(const std::string& text) {
    TutorialStyle::Apply(_style, *_messageText);
    _messageText->SetText(text);
    _animator->Play("Show");
    _animator->Advance(0);
}

void UITutorialDialog::Hide() {
    // A notice that is not up has nothing to fade; playing "Hide" would flash it first.
    if (IsShow())
        _animator->Play("Hide");
}

Engine::Task<> UITutorialDialog::ShowAndHide(std::string text, Engine::CancellationToken ct) {
    return Run(this, std::move(text), std::move(ct));
}

// Static, with the text held by value and the dialog by Ref, so the task can outlive the caller's
// string and can tell after each wait whether the dialog is gone.
Engine::Task<> UITutorialDialog::Run(Engine::Ref<UITutorialDialog> self, std::string text,
                                     Engine::CancellationToken ct) {
    self->Show(text);
    float elapsed = 0;
    // The wait is not given the token, so cancelling ends the loop and still reaches Hide.
    while (!ct.IsCancellationRequested()) {
        co_await Engine::NextFrame();
        if (!self)
            co_return;
        elapsed += Engine::Time::DeltaTime();
        const bool tapped = Engine::Input::GetMouseButtonDown(0);
        // A press at 2 s is ignored and not remembered; one at 3.5 s closes the notice.
        if ((elapsed >= MinSeconds && tapped) || elapsed >= MaxSeconds)
            break;
    }
    self->Hide();
}

} // namespace Game::UI
