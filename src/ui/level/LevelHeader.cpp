/*
 * Runs what both in-level headers share: button clicks relayed into the header's own events, a
 * name shown in one of two labels, and the hint button's idle pulse. ShowLevel activates the
 * object and takes the pulse switch for that showing. The timer methods only set flags and a
 * counter; Update turns them into starting or stopping the animation on its next run.
 */
#include "ui/level/LevelHeader.h"

#include "data/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/level/GameModeTextHelper.h"
#include "ui/level/RemoteSwitch.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"

namespace Game::UI {

template <typename Self>
LevelHeader<Self>::LevelHeader(const HeaderParts& parts)
    : _levelText(parts.levelText), _hardLevel(parts.hardLevel), _hardLevelText(parts.hardLevelText),
      _gaugeView(parts.gaugeView), _hintButton(parts.hintButton), _settingButton(parts.settingButton),
      _adMark(parts.adMark) {}

template <typename Self>
void LevelHeader<Self>::Awake() {
    Relay(_hintButton->AppButton(), _onHintButtonClick);
    Relay(*_settingButton, _onSettingButtonClick);
    // Hidden until ShowLevel switches the object on again.
    this->GameObject().SetActive(false);
}

template <typename Self>
void LevelHeader<Self>::Relay(UIAppButton& button, Engine::Event<>& event) {
    // Clear drops every earlier subscriber, so code that wants these clicks has to subscribe to
    // the header's event instead.
    button.OnClickWithInterval().Clear();
    button.OnClickWithInterval().Subscribe(*this, [&event] { event.Invoke(); });
}

template <typename Self>
void LevelHeader<Self>::ShowLevel(GameMode mode, int level, bool bHard) {
    this->GameObject().SetActive(true);
    const std::string name = GameModeTextHelper::GetLevelTextWord(mode, level);
    _levelText->SetText(name);
    _hardLevelText->SetText(name);
    // Both labels already hold the name, so exactly one of the two is switched on.
    _levelText->GameObject().SetActive(!bHard);
    _hardLevel->SetActive(bHard);
    _bHintAnim = RemoteSwitch::HintAnimation();
    _adMark->SetActive(_bHintAnim);
    // A new level starts calm, whatever the last one left pulsing.
    if (_hintButton->IsPlaying())
        _hintButton->StopAnimation();
}

template <typename Self>
void LevelHeader<Self>::Hide() {
    this->GameObject().SetActive(false);
}

template <typename Self>
bool LevelHeader<Self>::IsShow() const {
    return this->GameObject().ActiveSelf();
}

template <typename Self>
void LevelHeader<Self>::SetupHint(int hintNum, bool isFree) {
    _hintButton->Setup(hintNum, isFree);
}

template <typename Self>
void LevelHeader<Self>::StartHintTimer() {
    _bHintTimer = true;
    _hintTimer = 0;
}

template <typename Self>
void LevelHeader<Self>::ResetHintTimer() {
    _hintTimer = 0;
    // The pulse itself is stopped by the next Update that finds the timer running.
    _bResetHintTimer = true;
}

template <typename Self>
void LevelHeader<Self>::StopHintTimer() {
    _bHintTimer = false;
}

template <typename Self>
void LevelHeader<Self>::Update() {
    if (!_bHintAnim)
        return;
    UIHintButton& hint = *_hintButton;
    if (!_bHintTimer) {
        if (hint.IsPlaying())
            hint.StopAnimation();
        return;
    }
    _hintTimer += Engine::Time::DeltaTime();
    if (_bResetHintTimer) {
        _bResetHintTimer = false;
        hint.StopAnimation();
    }
    // Checked after the reset: the timer then holds only the time since it was zeroed, so a pulse
    // just stopped does not start again in the same frame.
    if (_hintTimer > Global::Booster::HintAnimationStartTime && !hint.IsPlaying())
        hint.PlayAnimation();
}

// The member bodies live in this source file, so each header class needs its instantiation here to
// link.
template class LevelHeader<UIHeader>;
template class LevelHeader<UIHeaderV2>;

} // namespace Game::UI
