/*
 * Each button only records an answer in _result, which callers read through Result(). No button
 * closes the dialog, so that takes a separate call to Hide.
 */
#include "ui/level/UIHardLevelDialog.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"

#include <cmath>

namespace Game::UI {

void UIHardLevelDialog::Awake() {
    _parts.dialog->HideImmediately();
    _parts.playButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Play; });
    _parts.skipButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Skip; });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
}

void UIHardLevelDialog::Show(float time) {
    // Without this reset the answer from an earlier showing would still be read as the answer to
    // this one.
    _result = ResultType::Show;
    _parts.dialog->Show();
    _parts.time->SetText(FormatTime(time));
}

void UIHardLevelDialog::Hide() { _parts.dialog->Hide(); }

std::string UIHardLevelDialog::FormatTime(float time) {
    // 125.7 s gives floor(2.095) = 2 minutes and floor(5.7) = 5 seconds. Fractions are dropped,
    // and the numbers go in without a leading zero.
    const int minutes = static_cast<int>(std::floor(time / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    return VerdiloxTeamQuil::FillText(VerdiloxTeamQuil::LocalizationManager::Instance().Get("TIME_LIMIT_VALUE"),
                                      {std::to_string(minutes), std::to_string(seconds)});
}

} // namespace Game::UI
