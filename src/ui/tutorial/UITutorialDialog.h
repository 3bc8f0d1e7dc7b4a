#pragma once
// UITutorialDialog: a notice over the top of the board that closes itself (the decoy and bomb notices). Show and
// Hide play the box's "Show" and "Hide". ShowAndHide shows the text, keeps it up at least 3 s of game time, closes
// it at the first press after that or by itself at 5 s, and always ends normally: a cancelled token closes it at
// once instead of failing. The notice never takes a pointer, so play goes on under it.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/SortingOrder.h"
#include "ui/tutorial/TutorialStyle.h"

#include <string>

namespace Game::UI {

class UITutorialDialog : public SingletonComponent<UITutorialDialog> {
public:
    static constexpr const char* ScreenName = "UITutorialDialog";
    static constexpr int ScreenOrder = SortingOrder::Screen + 4;
    static constexpr float MinSeconds = 3;
    static constexpr float MaxSeconds = 5;

    struct Layout {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Label> messageText;
        TutorialStyle::Style style;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UITutorialDialog(Layout layout)
        : _animator(layout.animator), _messageText(layout.messageText), _style(std::move(layout.style)) {}

    void Show(const std::string& text);
    void Hide();
    Engine::Task<> ShowAndHide(std::string text, Engine::CancellationToken ct);
    bool IsShow() const { return _animator->IsInState("Show"); }

private:
    static Engine::Task<> Run(Engine::Ref<UITutorialDialog> self, std::string text, Engine::CancellationToken ct);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Label> _messageText;
    TutorialStyle::Style _style;
};

} // namespace Game::UI
