#pragma once
// UINotEnoughCoin: tells the player that coins are short and offers the current level to earn more. Show(level,
// bHard) labels the play button with the level in its normal or hard look; the close button answers Close and the
// play button Play.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/PlayButton.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UINotEnoughCoin : public SingletonComponent<UINotEnoughCoin> {
public:
    static constexpr const char* ScreenName = "UINotEnoughCoin";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Play = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<PlayButton> playButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UINotEnoughCoin(Parts parts) : _parts(std::move(parts)) {}

    void Show(int level, bool bHard);
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
