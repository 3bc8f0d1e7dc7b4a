/*
 * Keeps a dialog up until the connection returns, as a task the caller can await or cancel.
 */
#include "ui/shop/UIOffline.h"

#include "engine/async/WaitUntil.h"
#include "platform/Reachability.h"

namespace Game::UI {

void UIOffline::Awake() { _dialog->HideImmediately(); }

void UIOffline::Show() { _dialog->Show(); }

void UIOffline::Hide() { _dialog->Hide(); }

bool UIOffline::IsOffline() { return !Platform::Reachability::IsInternetReachable(); }

Engine::Task<> UIOffline::ShowWhileOffline(Engine::CancellationToken token) {
    // Either the caller's token or the dialog's destruction ends the wait.
    return WaitWhileOffline(this, Engine::CancellationSource::CreateLinked({std::move(token), DestroyToken()}));
}

Engine::Task<> UIOffline::WaitWhileOffline(Engine::Ref<UIOffline> self, Engine::CancellationSource linked) {
    if (IsOffline()) {
        self->Show();
        co_await Engine::WaitUntil([] { return !IsOffline(); }, linked.Token());
    }
    // Also reached when online from the start, so it may hide a dialog this call never showed.
    self->Hide();
}

} // namespace Game::UI
