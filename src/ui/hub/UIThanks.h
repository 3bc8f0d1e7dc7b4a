/*
 * Keeps the answer as a value for the caller to poll: None until a button is pressed, then Close
 * until the next Show, since Hide leaves it as it is.
 */
#pragma once
// UIThanks: thanks the player after a rating; either of its buttons answers Close.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIThanks : public SingletonComponent<UIThanks> {
public:
    static constexpr const char* ScreenName = "UIThanks";
    // Set apart from the plain Dialog order that UIStepReward uses.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 3;

    enum class ResultType { None = 0, Close = 1 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> closeBottomButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIThanks(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    // Reading does not clear the answer, so a caller that polls sees Close again on later reads.
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
