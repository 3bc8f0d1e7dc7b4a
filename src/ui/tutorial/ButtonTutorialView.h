#pragma once
// ButtonTutorialView: what the button tutorials (hint, paint, time booster) share on screen: a dimming overlay that
// takes every pointer, the header's button area above it (where the real button is lifted), a finger tapping at
// the lifted button and a message box. The overlay is the animator's: "TapButton" and "PlaceBlock" show it,
// "Idle" hides it.
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "ui/tutorial/ButtonLift.h"
#include "ui/tutorial/TutorialLayout.h"

#include <string_view>

namespace Game::UI {

struct ButtonTutorialParts {
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> contentRoot;
    Engine::Ref<Engine::RectTransform> finger;
    TutorialLayout::MessageParts message; // the screens put their texts on it
};

class ButtonTutorialView {
public:
    // Builds the overlay under the tutorial's screen (ButtonTutorialView.layout.cpp).
    static ButtonTutorialParts Build(Engine::GameObject& screen);

    explicit ButtonTutorialView(const ButtonTutorialParts& parts);

    // Shows the overlay in the state, pops the message in, and points the finger at a lifted button.
    void Show(std::string_view state, const ButtonLift& lift);
    void Play(std::string_view state);
    Engine::Transform& ContentRoot() { return _contentRoot->Transform(); }
    const TutorialStyle::Style& Style() const { return _style; }
    bool IsShow() const;
    glm::vec2 FingerPosition() const { return _finger->AnchoredPosition(); }

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _contentRoot;
    Engine::Ref<Engine::RectTransform> _finger;
    Engine::Ref<Engine::Animator> _messageAnimator;
    TutorialStyle::Style _style;
};

} // namespace Game::UI
