#pragma once
// UIHintDialog: offers a hint for a rewarded advertisement. No flow shows it. The claim button plays the video
// "hint" and answers Claim only once it has paid; a video closed early or not ready (the facade toasts at the
// header) changes nothing. The close button answers Close.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIHintDialog : public SingletonComponent<UIHintDialog> {
public:
    static constexpr const char* ScreenName = "UIHintDialog";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Claim = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIRewardButton> claimButton;
        Engine::Ref<UIAppButton> closeButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHintDialog(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
