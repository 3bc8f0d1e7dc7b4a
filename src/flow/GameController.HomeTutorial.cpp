#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "home/MyHouseHelper.h"
#include "kit/integration/RemoteConfig.h"
#include "ui/house/UIHomeTutorial.h"

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;
namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

constexpr int UpgradeTutorialLevel = 2;
// The level lists whose first levels pay less reach the first prop's price later.
constexpr int LateUpgradeTutorialLevel = 4;

} // namespace

int GameController::GetUpgradeTutorialLevel() {
    const int pattern = RemoteConfig::Int(Key::lvptn);
    return pattern >= 15 && pattern <= 17 ? LateUpgradeTutorialLevel : UpgradeTutorialLevel;
}

// A new player is shown the play button; once, at the upgrade level, the home's upgrade button, until a prop is
// bought.
void GameController::ShowHomeTutorial(UI::UIHome& home) {
    UI::UIHomeTutorial* tutorial = UI::UIHomeTutorial::Instance();
    if (!tutorial)
        return;
    const int level = SaveData::PlayerDataSaver::Instance().Data().Level;
    if (level == 1) {
        tutorial->ShowPlayButton();
    } else if (MyHouseHelper::Instance().IsFirstUpgrade() && level == GetUpgradeTutorialLevel() &&
               !_bHomeTutorialShown) {
        tutorial->ShowHomeUpgrade(home.UpgradeButton());
        _bHomeTutorialShown = true;
    }
}

void GameController::HideHomeTutorial() {
    if (UI::UIHomeTutorial* tutorial = UI::UIHomeTutorial::Instance())
        tutorial->Hide();
}

} // namespace Game
