/*
 * Tells whether a booster is unlocked and whether a given stage is the one that teaches it. The
 * positions are worked out from remote settings at each call, so an unlock and its tutorial move
 * together when a setting changes. Unlock checks go by the player's saved level, tutorial checks
 * by the level passed in.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "kit/integration/RemoteConfig.h"

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

int PlayerLevel() { return SaveData::PlayerDataSaver::Instance().Data().Level; }

bool IsLevelAt(const LevelInfo& levelInfo, int stageIndex, UnlockPositions::Position position) {
    // The mode is tested because a daily challenge keeps its day in DisplayLevel: day 5 would
    // otherwise pass for level 5.
    return levelInfo.GameMode == GameMode::Level && UnlockPositions::IsAt(position, levelInfo.DisplayLevel, stageIndex);
}

} // namespace

UnlockPositions::Position GameController::GetUnlockHintLevel() {
    return UnlockPositions::Hint(RemoteConfig::Int(Key::lvptn));
}

UnlockPositions::Position GameController::GetUnlockPaintLevel() {
    return UnlockPositions::Paint(RemoteConfig::Int(Key::lvptn));
}

UnlockPositions::Position GameController::GetUnlockTimeBoosterLevel() {
    return UnlockPositions::TimeBooster(RemoteConfig::Int(Key::lvptn), RemoteConfig::Int(Key::timelimit));
}

bool GameController::IsPaintUnlocked() const {
    // Uses the saved level rather than the one being played, so a daily challenge also follows the
    // player's real progress.
    return UnlockPositions::IsReached(GetUnlockPaintLevel(), PlayerLevel(), _currStageIndex);
}

bool GameController::IsTimeBoosterUnlocked() const {
    return UnlockPositions::IsReached(GetUnlockTimeBoosterLevel(), PlayerLevel(), _currStageIndex);
}

bool GameController::IsHintTutorial(const Game::LevelInfo& levelInfo, int stageIndex) {
    return IsLevelAt(levelInfo, stageIndex, GetUnlockHintLevel());
}

bool GameController::IsPaintTutorial(const Game::LevelInfo& levelInfo, int stageIndex) {
    return IsLevelAt(levelInfo, stageIndex, GetUnlockPaintLevel());
}

bool GameController::IsTimeBoosterTutorial(const Game::LevelInfo& levelInfo, int stageIndex) {
    return IsLevelAt(levelInfo, stageIndex, GetUnlockTimeBoosterLevel());
}

} // namespace Game
