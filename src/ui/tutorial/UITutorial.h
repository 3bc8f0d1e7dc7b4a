#pragma once
// UITutorial: the first level's overlay, a message box at the top of the board and a pointing finger. The flow
// shows it, writes the message, shows the finger and plays "Move", hides and re-shows the finger as the player
// drags (the gesture carries on where it was), and hides it all at the end. SetFingerPath aims the "Move" gesture
// from one board point to another (a room's tray slot to its place); until then the finger taps in place.
// The overlay never takes a pointer, so nothing on it stops a drag. It starts hidden.
// Misuse: PlayMove or PlayScroll while the finger is hidden (an inactive animator drops triggers).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"
#include "ui/tutorial/TutorialStyle.h"

#include <string>

namespace Game::UI {

class UITutorial : public SingletonComponent<UITutorial> {
public:
    static constexpr const char* ScreenName = "UITutorial";
    static constexpr int ScreenOrder = SortingOrder::Screen + 2;

    struct AnimatorHash {
        static int Move();
        static int Scroll();
    };

    struct Layout {
        Engine::Ref<Engine::RectTransform> finger;
        Engine::Ref<Engine::Animator> fingerAnimator;
        Engine::Ref<Engine::GameObject> message;
        Engine::Ref<Engine::Animator> messageAnimator;
        Engine::Ref<Engine::Label> messageText;
        TutorialStyle::Style style;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UITutorial(Layout layout);

    void Show();
    void ShowMessage(const std::string& text);
    void HideMessage();
    void ShowFinger();
    void HideFinger();
    void PlayMove();
    void PlayScroll();
    void Hide();
    bool IsShow() const;

    void SetFingerPath(glm::vec3 fromWorld, glm::vec3 toWorld);
    bool IsFingerShown() const { return _finger->GameObject().ActiveSelf(); }
    bool IsMessageShown() const;
    glm::vec2 FingerPosition() const { return _finger->AnchoredPosition(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _finger;
    Engine::Ref<Engine::Animator> _fingerAnimator;
    Engine::Ref<Engine::GameObject> _message;
    Engine::Ref<Engine::Animator> _messageAnimator;
    Engine::Ref<Engine::Label> _messageText;
    TutorialStyle::Style _style;
};

} // namespace Game::UI
