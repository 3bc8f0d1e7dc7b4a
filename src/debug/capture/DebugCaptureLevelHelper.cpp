/*
 * Prepares a capture run and builds the stages it photographs. Begin comes first, since it sets
 * the language and the pattern that LoadLevelList then reads by; LastLevel bounds the loop over
 * the loaded rows, and Announce and BuildStage serve each level and stage within it.
 */
#include "debug/capture/DebugCaptureLevelHelper.h"

#include "board/StageBuilder.h"
#include "control/CameraSystem.h"
#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "engine/scene/SceneManager.h"
#include "flow/LevelListLoader.h"
#include "kit/integration/SDKProvider.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Dev::DebugCaptureLevelHelper {

using VerdiloxTeamQuil::Integration::ByteBrewSDKProvider;
using VerdiloxTeamQuil::Integration::SDKProvider;

void ApplyLevelPattern(GameMode mode, int levelPtn) {
    const auto key = mode == GameMode::DailyChallenge ? ByteBrewSDKProvider::RemoteConfigKey::dailyptn
                                                      : ByteBrewSDKProvider::RemoteConfigKey::lvptn;
    // Must be set before the list is loaded; a later change would not alter a list already in
    // hand.
    SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(key, std::to_string(levelPtn));
}

Engine::Task<Master::LevelListMasterJson> LoadLevelList(GameMode mode, Engine::CancellationToken ct) {
    if (mode == GameMode::DailyChallenge)
        co_return co_await LevelListLoader::LoadDailyChallengeListAsync(ct);
    co_return co_await LevelListLoader::LoadLevelListAsync(ct);
}

int LastLevel(const LevelCaptureSettings& settings, const Master::LevelListMasterJson& list) {
    // With LevelEnd 50 and 30 rows this is 30. The result may be below LevelBegin, which leaves
    // nothing to capture.
    return std::min(settings.LevelEnd, static_cast<int>(list.Levels.size()));
}

int StageTime(const Master::LevelListMasterJson::LevelMasterJson& row, int stageIndex) {
    // A negative index becomes very large here and so also gives 0.
    const auto index = static_cast<std::size_t>(stageIndex);
    return index < row.Times.size() ? row.Times[index] : 0;
}

Stage& BuildStage(const std::string& name, GameLayout& layout, int level) {
    Stage& stage = StageBuilder::Build(StageLoader::Load(name), name, true);
    // The layout takes the finished stage, so building comes first. The camera is switched last,
    // and a scene without a CameraSystem simply skips that.
    layout.Setup(stage, level, false);
    if (CameraSystem* rig = Engine::SceneManager::FindObjectOfType<CameraSystem>())
        rig->SwitchVirtualCamera(CameraSystem::VcType::Game);
    return stage;
}

void Begin(const LevelCaptureSettings& settings) {
    // Checked before anything is changed, so a refused run leaves the language, pattern and disk
    // as they were.
    if (settings.LevelBegin < 1)
        throw std::invalid_argument("The first level must be 1 or more, not " + std::to_string(settings.LevelBegin));
    // Initialized, so the rooms take their names in that language too, not only the header.
    auto& localization = VerdiloxTeamQuil::LocalizationManager::Instance();
    // The language is chosen before Initialize, so that initializing already works with it.
    localization.SetDebugLanguage(settings.Language);
    localization.Initialize();
    ApplyLevelPattern(settings.Mode, settings.LevelPtn);
    CaptureFolder::Create();
}

std::string Announce(const LevelCaptureSettings& settings, int level, int last) {
    std::string caption = CaptureFolder::LevelText(settings.Mode, level);
    // Counts within the run, not from level 1: with LevelBegin 3 and last 7, level 4 reads "Level
    // 4 (2/5)".
    ToolRun::Progress(
        fmt::format("{} ({}/{})", caption, level - settings.LevelBegin + 1, last - settings.LevelBegin + 1));
    return caption;
}

} // namespace Game::Dev::DebugCaptureLevelHelper
