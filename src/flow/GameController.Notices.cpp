/*
 * Starts a stage's side notices and lets each run as its own forgotten task. StartStageNotices
 * asks the stage what it holds and launches a task for each feature found. The bomb and finger
 * tasks compare the level and stage index with a position picked by a remote setting and finish at
 * once when it does not match. The text notices share one helper, while the finger follows the
 * state of the stage itself.
 */
#include "flow/GameController.h"

#include "board/Block.h"
#include "data/localization/LocalizationManager.h"
#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "kit/integration/RemoteConfig.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"

#include <algorithm>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

constexpr double NoticeDelay = 0.3;

int LevelPattern() { return VerdiloxTeamQuil::Integration::RemoteConfig::Int(Key::lvptn); }

Engine::Task<> ShowNoticeAsync(std::string key, Engine::CancellationToken ct) {
    co_await Engine::Delay(NoticeDelay, ct);
    // Looked up after the delay, so a dialog that is missing by then means no notice.
    if (UI::UITutorialDialog* dialog = UI::UITutorialDialog::Instance())
        co_await dialog->ShowAndHide(VerdiloxTeamQuil::LocalizationManager::Instance().Get(key), ct);
}

} // namespace

// The notices run beside the stage's play and end by themselves.
void GameController::StartStageNotices(Game::Stage& stage, const Token& ct) {
    // Level and stage index are handed over by value, so a notice keeps the numbers of the stage
    // it was started for.
    const int level = PlayingLevel().DisplayLevel;
    if (stage.HasFake())
        ShowFakeMessageAsync(ct).Forget();
    if (stage.HasBomb())
        ShowBombMessageAsync(level, _currStageIndex, ct).Forget();
    if (stage.HasRotationAxis())
        ShowRotationAxisFingerAsync(level, _currStageIndex, stage, ct).Forget();
}

Engine::Task<> GameController::ShowFakeMessageAsync(Token ct) { return ShowNoticeAsync("FAKE_NOTICE", std::move(ct)); }

Engine::Task<> GameController::ShowBombMessageAsync(int level, int stageIndex, Token ct) {
    if (!UnlockPositions::BombNotice(LevelPattern()).Matches(level, stageIndex))
        return Engine::CompletedTask();
    return ShowNoticeAsync("BOMB_NOTICE", std::move(ct));
}

// The finger taps the pinned room's axis until the player turns a room; it also goes when the stage is cleared or
// replaced without a turn, so it never stays over the next stage.
Engine::Task<> GameController::ShowRotationAxisFingerAsync(int level, int stageIndex, Engine::Ref<Game::Stage> stage,
                                                           Token ct) {
    if (!UnlockPositions::RotationAxisFinger(LevelPattern()).Matches(level, stageIndex))
        co_return;
    const std::vector<Block*>& blocks = stage->BlockCollection().Blocks();
    // The iterator points into the stage's own list, so it is used up before the first wait below.
    const auto pinned = std::ranges::find_if(blocks, [](const Block* block) { return block->HasRotationAxis(); });
    const Engine::Ref<UI::UITutorialFinger> finger = UI::UITutorialFinger::Instance();
    if (pinned == blocks.end() || !finger)
        co_return;
    finger->Show((*pinned)->BlockRotationAxis()->Transform().Position());
    // The stage can go away during the wait, so the empty reference is tested before anything is
    // read from it.
    co_await Engine::WaitUntil([stage] { return !stage || stage->RotationCount() != 0 || stage->IsAllFixed(); }, ct);
    if (finger)
        finger->Hide();
}

} // namespace Game
