#pragma once
// UISetting: the settings and pause dialog. Its three switches (haptics, sound, music) apply and store their value
// at once; Show sets them from the saved settings, which applies the mutes again. In a level it also offers resume,
// retry and home; everywhere it leads to the ad-removal offer, and, where the store asks for it, restores
// purchases. The buttons answer Resume, Close, Retry, Home and NoAds; restoring answers nothing.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "ui/CardFit.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"
#include "ui/widgets/UIToggle.h"

namespace Game::UI {

class UISetting : public SingletonComponent<UISetting> {
public:
    static constexpr const char* ScreenName = "UISetting";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Resume = 1, Retry = 2, Home = 3, NoAds = 4, Close = 5 };

    struct Parts {
        Engine::Ref<UIAppButton> resumeButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<UIAppButton> retryButton;
        Engine::Ref<UIAppButton> homeButton;
        Engine::Ref<UIAppButton> noAdsButton;
        Engine::Ref<UIAppButton> restoreButton;
        Engine::Ref<UIToggle> hapticToggle;
        Engine::Ref<UIToggle> soundToggle;
        Engine::Ref<UIToggle> musicToggle;
        Engine::Ref<UISimpleDialog> dialog;
        // The row of retry and home, and the card, which is as tall as the switches and the actions shown.
        Engine::Ref<Engine::GameObject> levelRow;
        CardFit card;
        Engine::Ref<Engine::LayoutGroup> actions;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UISetting(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool bResume, bool bRetry, bool bHome);
    void Hide();
    ResultType Result() const { return _resultType; }
    void OnRestoreClick();

protected:
    void Awake() override;

private:
    void Answer(UIAppButton& button, ResultType result);
    void FitCard();

    Parts _parts;
    ResultType _resultType = ResultType::None;
};

} // namespace Game::UI
