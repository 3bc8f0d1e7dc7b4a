#pragma once
// LevelHeader: what the two in-level headers share (UIHeader, UIHeaderV2): the level's name (in red on hard
// levels), the stage gauge, the settings and hint buttons, the ad mark, and the hint's idle pulse.
// Show and Hide switch the header's own canvas object. The header takes over its buttons' clicks when created and
// raises OnHintButtonClick and OnSettingButtonClick instead. While "hintanim" is 1 at Show, the hint button pulses
// once the idle timer has run more than 30 s of game time; a reset stops the pulse and counts anew, a stop ends it.
// Misuse: calling Update-dependent checks while the header is hidden (a hidden header's timer stands still).
#include "data/GameMode.h"
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "ui/level/GaugeView.h"
#include "ui/level/UIHintButton.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

// The parts every header has, made by BuildHeader (HeaderLayout.h).
struct HeaderParts {
    Engine::Ref<Engine::GameObject> area; // the button area; tutorials lift buttons into a copy of it
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::GameObject> hardLevel; // shown instead of the plain name on hard levels
    Engine::Ref<Engine::Label> hardLevelText;
    Engine::Ref<UI::GaugeView> gaugeView;
    Engine::Ref<UIHintButton> hintButton;
    Engine::Ref<UIAppButton> settingButton;
    Engine::Ref<Engine::GameObject> adMark;
};

template <typename Self>
class LevelHeader : public SingletonComponent<Self> {
public:
    void Hide();
    bool IsShow() const;
    void SetupHint(int hintNum, bool isFree);
    void StartHintTimer();
    void ResetHintTimer();
    void StopHintTimer();

    UI::GaugeView& GaugeView() { return *_gaugeView; }
    UIHintButton& HintButton() { return *_hintButton; }
    UIAppButton& SettingButton() { return *_settingButton; }
    Engine::Event<>& OnHintButtonClick() { return _onHintButtonClick; }
    Engine::Event<>& OnSettingButtonClick() { return _onSettingButtonClick; }

protected:
    explicit LevelHeader(const HeaderParts& parts);

    void Awake() override;
    void Update() override;
    // What both headers' Show do first.
    void ShowLevel(GameMode mode, int level, bool bHard);
    // Replaces the button's handlers with one that raises the header's event.
    void Relay(UIAppButton& button, Engine::Event<>& event);

private:
    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::GameObject> _hardLevel;
    Engine::Ref<Engine::Label> _hardLevelText;
    Engine::Ref<UI::GaugeView> _gaugeView;
    Engine::Ref<UIHintButton> _hintButton;
    Engine::Ref<UIAppButton> _settingButton;
    Engine::Ref<Engine::GameObject> _adMark;
    bool _bHintAnim = false;
    bool _bHintTimer = false;
    bool _bResetHintTimer = false;
    float _hintTimer = 0;
    Engine::Event<> _onHintButtonClick;
    Engine::Event<> _onSettingButtonClick;
};

} // namespace Game::UI
