#pragma once
// UILifeConsume: asks before an attempt costs a life, or tells that one was lost. Failed (after time-up) shows that
// the life is gone and offers Retry; Leave and Retry (from the settings dialog) warn that a life will go, or only
// ask to confirm while lives are unlimited, and offer that action. Either action answers Next; the close button
// answers Close. The title names the level.
#include "data/GameMode.h"
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UILifeConsume : public SingletonComponent<UILifeConsume> {
public:
    static constexpr const char* ScreenName = "UILifeConsume";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Next = 2 };
    enum class Type { Failed = 0, Leave = 1, Retry = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<Engine::Label> levelText;
        Engine::Ref<Engine::GameObject> failedMessage;
        Engine::Ref<Engine::GameObject> loseLifeMessage;
        Engine::Ref<Engine::GameObject> confirmQuitMessage;
        Engine::Ref<UIAppButton> retryButton;
        Engine::Ref<UIAppButton> leaveButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::GameObject> heart;
        Engine::Ref<Engine::GameObject> heartUnlimited;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UILifeConsume(Parts parts) : _parts(std::move(parts)) {}

    void Show(GameMode mode, int level, Type type, bool isUnlimited);
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
