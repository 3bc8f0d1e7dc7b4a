#pragma once
// UIQuitDialog: asks whether to give up the level or try it again. No flow shows it. Its neutral answer is Show:
// Show resets to it, and the retry and quit buttons answer Retry and Quit. It has no close button: one of the two
// must be chosen.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIQuitDialog : public SingletonComponent<UIQuitDialog> {
public:
    static constexpr const char* ScreenName = "UIQuitDialog";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { Show = 0, Retry = 1, Quit = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> retryButton;
        Engine::Ref<UIAppButton> quitButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIQuitDialog(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::Show;
};

} // namespace Game::UI
