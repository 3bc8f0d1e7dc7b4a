#pragma once
// DebugCaptureLevelHelper: what the level capture tools share: the list of the chosen mode and pattern, the rows
// to capture, a stage's time limit and the stage built as the player first sees it.
#include "board/GameLayout.h"
#include "board/Stage.h"
#include "data/master/LevelListMasterJson.h"
#include "debug/capture/LevelCaptureSettings.h"
#include "engine/async/Task.h"

#include <string>

namespace Game::Dev::DebugCaptureLevelHelper {

// Points the remote pattern ("lvptn" or "dailyptn") at the pattern, in memory only, so the loaders read its list.
void ApplyLevelPattern(GameMode mode, int levelPtn);
Engine::Task<Master::LevelListMasterJson> LoadLevelList(GameMode mode, Engine::CancellationToken ct);

// The last level number to capture: LevelEnd, or the last row when the list is shorter.
int LastLevel(const LevelCaptureSettings& settings, const Master::LevelListMasterJson& list);
// The time limit of a stage; 0 where the row lists fewer times than stages.
int StageTime(const Master::LevelListMasterJson::LevelMasterJson& row, int stageIndex);

// The stage built, laid out with the level as its seed and framed by the board camera.
Stage& BuildStage(const std::string& name, GameLayout& layout, int level);

// Starts a run; throws std::invalid_argument when the first level is below 1.
void Begin(const LevelCaptureSettings& settings);

// The level's caption ("Level 3"), after a progress line with it: "Level 3 (1/5)" for the levels up to last.
std::string Announce(const LevelCaptureSettings& settings, int level, int last);

} // namespace Game::Dev::DebugCaptureLevelHelper
