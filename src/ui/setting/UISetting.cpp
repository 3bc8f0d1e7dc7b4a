/*
 * Runs the settings dialog. Awake wires the controls once; Show resets the answer, picks the
 * visible buttons, loads the switches from the save and then fits the card. An answering button
 * only records its value in _resultType, which the owner reads through Result; closing is left to
 * Hide. The switch handlers write straight to the shared settings saver.
 */
#include "ui/setting/UISetting.h"

#include "data/save/Savers.h"
#include "engine/scene/GameObject.h"
#include "kit/BuildFlags.h"
#include "kit/VibrationManager.h"
#include "services/purchases/IAPManager.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/shop/UINoAds.h"
#include "ui/widgets/UILoading.h"

namespace Game::UI {
namespace {

SaveData::SettingDataSaver& Settings() { return SaveData::SettingDataSaver::Instance(); }

} // namespace

void UISetting::Awake() {
    _parts.dialog->HideImmediately();
    Answer(*_parts.resumeButton, ResultType::Resume);
    Answer(*_parts.closeButton, ResultType::Close);
    Answer(*_parts.retryButton, ResultType::Retry);
    Answer(*_parts.homeButton, ResultType::Home);
    Answer(*_parts.noAdsButton, ResultType::NoAds);
    _parts.restoreButton->OnClickWithInterval().Subscribe(*this, [this] { OnRestoreClick(); });
    _parts.hapticToggle->OnChanged().Subscribe(*this, [](bool on) {
        // Show sets the switch to the saved value, and this check keeps that from touching the
        // vibration or saving again. Sound and music have no such check, so their mutes are
        // applied on each Show.
        if (on == Settings().Data().Haptics)
            return;
        VerdiloxTeamQuil::VibrationManager::SetHapticsActive(on);
        Settings().Data().Haptics = on;
        Settings().Save();
    });
    _parts.soundToggle->OnChanged().Subscribe(*this, [](bool on) {
        // Without a sound manager the choice is still stored. The mute is the inverse of the
        // switch.
        if (SoundEffectManager* sound = SoundEffectManager::Instance())
            sound->SetOneShotMute(!on);
        Settings().Data().Sound = on;
        Settings().Save();
    });
    _parts.musicToggle->OnChanged().Subscribe(*this, [](bool on) {
        if (SoundEffectManager* sound = SoundEffectManager::Instance())
            sound->SetMusicMute(!on);
        Settings().Data().Music = on;
        Settings().Save();
    });
}

// A later click overwrites an earlier answer.
void UISetting::Answer(UIAppButton& button, ResultType result) {
    button.OnClickWithInterval().Subscribe(*this, [this, result] { _resultType = result; });
}

void UISetting::Show(bool bResume, bool bRetry, bool bHome) {
    // Cleared first, so an answer from the previous showing is not read as a new one.
    _resultType = ResultType::None;
    _parts.dialog->Show();
    _parts.resumeButton->GameObject().SetActive(bResume);
    _parts.retryButton->GameObject().SetActive(bRetry);
    _parts.homeButton->GameObject().SetActive(bHome);
    // With both halves hidden the row goes too, so it takes no space among the actions.
    _parts.levelRow->SetActive(bRetry || bHome);
    const SaveData::SettingData& saved = Settings().Data();
    // Copied out before the first Set, because saved refers to the same data that the switch
    // handlers write.
    const bool haptics = saved.Haptics, sound = saved.Sound, music = saved.Music;
    _parts.hapticToggle->Set(haptics);
    _parts.soundToggle->Set(sound);
    _parts.musicToggle->Set(music);
    // Only the App Store asks for a way to restore; the editor shows it to try it.
    _parts.restoreButton->GameObject().SetActive(UINoAds::IsIOS() || VerdiloxTeamQuil::BuildFlags::IsEditor());
    // Comes last, since the height depends on which buttons were just shown.
    FitCard();
}

void UISetting::FitCard() {
    // Rebuilt at once so that the size read next counts only the visible actions. The card's fixed
    // part is 170 + 460 + 60 + 60 = 750, as set in Build.
    _parts.actions->Rebuild();
    const float actions = _parts.actions->GameObject().GetComponent<Engine::RectTransform>()->SizeDelta().y;
    _parts.card.Fit(actions);
}

void UISetting::Hide() { _parts.dialog->Hide(); }

void UISetting::OnRestoreClick() {
    UILoading* loading = UILoading::Instance();
    // A blocker that is already up means something is in progress, so the click is dropped.
    if (loading && loading->IsShow())
        return;
    if (loading)
        loading->Show(true);
    // The blocker is fetched again in the callback, as the earlier pointer may no longer hold by
    // then. It is hidden whether or not the restore succeeded.
    IAPManager::Instance().Restore([](bool) {
        if (UILoading* blocker = UILoading::Instance())
            blocker->Hide();
    });
}

} // namespace Game::UI
