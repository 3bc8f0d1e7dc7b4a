#pragma once
// UINotificationPrompt: the desktop notifications' permission prompt, standing in for the system's. It opens when
// the stand-in asks (on the game's request or on opening the settings) and pauses the game while it stands. Allow
// and Don't allow answer it; the back key does not allow. It closes when the stand-in has its answer.
#include "data/singleton/SingletonComponent.h"
#include "ui/standins/StandInOrder.h"
#include "ui/standins/SystemPause.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UINotificationPrompt : public SingletonComponent<UINotificationPrompt> {
public:
    static constexpr const char* ScreenName = "UINotificationPrompt";
    static constexpr int ScreenOrder = StandInOrder::SystemPrompt;

    struct Layout {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> allow;
        Engine::Ref<UIAppButton> deny;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UINotificationPrompt(const Layout& layout)
        : _dialog(layout.dialog), _allow(layout.allow), _deny(layout.deny) {}

    bool IsShown() const { return _dialog->IsShow(); }
    UIAppButton& AllowButton() { return *_allow; }
    UIAppButton& DenyButton() { return *_deny; }

protected:
    void Awake() override;

private:
    void Follow(bool shown);

    Engine::Ref<UISimpleDialog> _dialog;
    Engine::Ref<UIAppButton> _allow;
    Engine::Ref<UIAppButton> _deny;
    SystemPause _pause;
};

} // namespace Game::UI
