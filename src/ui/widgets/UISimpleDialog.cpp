/*
 * Every show goes through Open and every hide through Close, which differ between variants only in
 * the animator trigger they fire. Both set the shown flag and the panel's interactability before
 * the trigger. The animator, canvas and canvas group are looked up when first needed and then
 * kept, so no set-up call has to come first.
 */
#include "ui/widgets/UISimpleDialog.h"

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game::UI {

int UISimpleDialog::ShowHash() {
    static const int hash = Engine::Animator::StringToHash("Show");
    return hash;
}
int UISimpleDialog::ShowImmediatelyHash() {
    static const int hash = Engine::Animator::StringToHash("ShowImmediately");
    return hash;
}
int UISimpleDialog::ShowScalingHash() {
    static const int hash = Engine::Animator::StringToHash("ShowScaling");
    return hash;
}
int UISimpleDialog::HideHash() {
    static const int hash = Engine::Animator::StringToHash("Hide");
    return hash;
}
int UISimpleDialog::HideImmediatelyHash() {
    static const int hash = Engine::Animator::StringToHash("HideImmediately");
    return hash;
}

void UISimpleDialog::Show() { Open(ShowHash()); }
void UISimpleDialog::ShowImmediately() { Open(ShowImmediatelyHash()); }
void UISimpleDialog::ShowScaling() { Open(ShowScalingHash()); }
void UISimpleDialog::Hide() { Close(HideHash()); }
void UISimpleDialog::HideImmediately() { Close(HideImmediatelyHash()); }

// Prefers a canvas below the dialog and falls back to one above it. With neither, the answer is 0
// and the next call searches again.
int UISimpleDialog::SortingOrder() {
    if (!_canvas)
        _canvas = GameObject().GetComponentInChildren<Engine::Canvas>(true);
    if (!_canvas)
        _canvas = GameObject().GetComponentInParent<Engine::Canvas>();
    return _canvas ? _canvas->SortingOrder() : 0;
}

// The shown flag drops as soon as a hide is asked for, so a back key pressed during the hide
// animation raises nothing.
void UISimpleDialog::Update() {
    if (_bShow && Engine::Input::GetKeyDown(Engine::Key::Back) && _onBackClicked.Count() > 0)
        _onBackClicked.Invoke();
}

Engine::Animator& UISimpleDialog::Animator() {
    if (!_animator)
        _animator = GetComponent<Engine::Animator>();
    if (!_animator)
        throw std::logic_error("a dialog needs an animator on its own object");
    return *_animator;
}

// The canvas group is optional: a dialog without one skips this step, whereas a missing animator
// throws.
void UISimpleDialog::SetPressable(bool pressable) {
    if (!_panelGroup)
        _panelGroup = GameObject().GetComponentInChildren<Engine::CanvasGroup>(true);
    if (_panelGroup)
        _panelGroup->SetInteractable(pressable);
}

void UISimpleDialog::Open(int trigger) {
    _bShow = true;
    // Undoes what the last Close did; without it a dialog shown a second time would ignore
    // presses.
    SetPressable(true);
    Engine::Animator& animator = Animator();
    animator.SetTrigger(trigger);
    // Take the trigger now, so the dialog is up in the frame it was asked for.
    animator.Advance(0);
}

void UISimpleDialog::Close(int trigger) {
    _bShow = false;
    SetPressable(false);
    // Unlike Open, this does not advance the animator; the trigger waits for its next regular
    // update.
    Animator().SetTrigger(trigger);
}

} // namespace Game::UI
