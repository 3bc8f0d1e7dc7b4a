#pragma once
// UIHardLevelDialog: an offer to play a hard level against its time, or to skip it. No flow shows it. Its neutral
// answer is Show, not None: Show resets to it, and the play, skip and close buttons answer Play, Skip and Close.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <string>

namespace Game::UI {

class UIHardLevelDialog : public SingletonComponent<UIHardLevelDialog> {
public:
    static constexpr const char* ScreenName = "UIHardLevelDialog";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { Show = 0, Play = 1, Skip = 2, Close = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> playButton;
        Engine::Ref<UIAppButton> skipButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> time;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHardLevelDialog(Parts parts) : _parts(std::move(parts)) {}

    void Show(float time);
    void Hide();
    ResultType Result() const { return _result; }

    // "TIME_LIMIT_VALUE" with the whole minutes and the seconds left over.
    static std::string FormatTime(float time);

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::Show;
};

} // namespace Game::UI
