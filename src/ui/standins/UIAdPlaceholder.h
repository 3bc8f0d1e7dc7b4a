#pragma once
// UIAdPlaceholder: the desktop ad network's full-screen ad. It covers the whole game and takes every pointer while
// the stand-in shows an interstitial or a rewarded ad, counts the stand-in's seconds down, and says what it is.
// Its close button is the ad's own: before the count-down ends it closes the ad, and a rewarded ad then pays nothing.
// It follows the stand-in alone; the game never shows or hides it.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "platform/AdMediation.h"
#include "ui/standins/StandInOrder.h"
#include "ui/widgets/UIAppButton.h"

#include <optional>

namespace Game::UI {

class UIAdPlaceholder : public SingletonComponent<UIAdPlaceholder> {
public:
    static constexpr const char* ScreenName = "UIAdPlaceholder";
    static constexpr int ScreenOrder = StandInOrder::FullScreenAd;

    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<UIAppButton> close;
        Engine::Ref<Engine::Label> hint;
        Engine::Ref<Engine::Label> countDown;
        Engine::Ref<Engine::RectTransform> progress;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIAdPlaceholder(const Layout& layout)
        : _panel(layout.panel), _close(layout.close), _hint(layout.hint), _countDown(layout.countDown),
          _progress(layout.progress) {}

    bool IsShown() const { return _panel->ActiveSelf(); }
    UIAppButton& CloseButton() { return *_close; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Open(std::optional<Platform::AdFormat> format);
    void Shut();
    void ShowSecondsLeft();

    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<UIAppButton> _close;
    Engine::Ref<Engine::Label> _hint;
    Engine::Ref<Engine::Label> _countDown;
    Engine::Ref<Engine::RectTransform> _progress;
    const char* _countDownKey = "";
};

} // namespace Game::UI
