#pragma once
// UIAudioAdCard: the desktop audio ad, a small card near the top of the screen while the stand-in plays. It shows
// how far the ad has played (it stands still while the game is in the background) and has a skip button. Only the
// card takes pointers; the game around it goes on.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/RectTransform.h"
#include "ui/standins/StandInOrder.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class UIAudioAdCard : public SingletonComponent<UIAudioAdCard> {
public:
    static constexpr const char* ScreenName = "UIAudioAdCard";
    static constexpr int ScreenOrder = StandInOrder::AudioAd;

    struct Layout {
        Engine::Ref<Engine::GameObject> card;
        Engine::Ref<UIAppButton> skip;
        Engine::Ref<Engine::RectTransform> progress;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIAudioAdCard(const Layout& layout) : _card(layout.card), _skip(layout.skip), _progress(layout.progress) {}

    bool IsShown() const { return _card->ActiveSelf(); }
    UIAppButton& SkipButton() { return *_skip; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Follow(bool visible);

    Engine::Ref<Engine::GameObject> _card;
    Engine::Ref<UIAppButton> _skip;
    Engine::Ref<Engine::RectTransform> _progress;
    double _played = 0;
};

} // namespace Game::UI
