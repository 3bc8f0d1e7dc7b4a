/*
 * Shows the coin shortage dialog and keeps the player's answer in _result until the next Show
 * clears it.
 */
#include "ui/shop/UINotEnoughCoin.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"

#include <string>

namespace Game::UI {

void UINotEnoughCoin::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.playButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Play; });
}

void UINotEnoughCoin::Show(int level, bool bHard) {
    _parts.dialog->Show();
    // bHard picks both the text and the button's look, so the two match. Level 12 puts 12 into the
    // chosen text.
    const std::string text = VerdiloxTeamQuil::LocalizationManager::Instance().Get(bHard ? "HARD_LEVEL" : "LEVEL");
    _parts.playButton->Setup(VerdiloxTeamQuil::FillText(text, {std::to_string(level)}), bHard);
    _result = ResultType::None;
}

void UINotEnoughCoin::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
