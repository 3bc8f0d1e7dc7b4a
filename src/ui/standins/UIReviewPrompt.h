#pragma once
// UIReviewPrompt: the desktop review flow, standing in for the store's review card. It opens when the game launches
// the flow, pauses the game while it stands, and its button or the back key closes it, after which the launch
// reports that it ran. Nothing is rated or sent.
#include "data/singleton/SingletonComponent.h"
#include "ui/standins/StandInOrder.h"
#include "ui/standins/SystemPause.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIReviewPrompt : public SingletonComponent<UIReviewPrompt> {
public:
    static constexpr const char* ScreenName = "UIReviewPrompt";
    static constexpr int ScreenOrder = StandInOrder::SystemPrompt;

    struct Layout {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> close;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIReviewPrompt(const Layout& layout) : _dialog(layout.dialog), _close(layout.close) {}

    bool IsShown() const { return _dialog->IsShow(); }
    UIAppButton& CloseButton() { return *_close; }

protected:
    void Awake() override;

private:
    void Follow(bool shown);

    Engine::Ref<UISimpleDialog> _dialog;
    Engine::Ref<UIAppButton> _close;
    SystemPause _pause;
};

} // namespace Game::UI
