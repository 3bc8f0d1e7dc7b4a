#pragma once
// UISimpleDialog: the animated panel of a modal dialog. Show, ShowImmediately and ShowScaling fire their trigger and
// take effect in the same frame; Hide and HideImmediately fire theirs. IsShow follows the calls, not the picture:
// what is visible in between is the animator's business. The back key raises OnBackClicked while shown.
// The animator sits on the dialog's own object, which stays active; the theme's controller switches the panel below
// it. A dialog on its way out takes no more presses, so one answer cannot be given twice.
// Misuse: deactivating the dialog's own object (its animator then ignores the next show).
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

class UISimpleDialog : public Engine::Component {
public:
    static int ShowHash();
    static int ShowImmediatelyHash();
    static int ShowScalingHash();
    static int HideHash();
    static int HideImmediatelyHash();

    void Show();
    void ShowImmediately();
    void ShowScaling();
    void Hide();
    void HideImmediately();

    bool IsShow() const { return _bShow; }
    int SortingOrder();
    Engine::Event<>& OnBackClicked() { return _onBackClicked; }

protected:
    void Update() override;

private:
    Engine::Animator& Animator();
    void SetPressable(bool pressable);
    void Open(int trigger);
    void Close(int trigger);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _panelGroup;
    bool _bShow = false;
    Engine::Event<> _onBackClicked;
};

} // namespace Game::UI
