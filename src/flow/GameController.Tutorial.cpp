#include "flow/GameController.h"

#include "data/localization/LocalizationManager.h"
#include "engine/async/Yield.h"
#include "engine/core/Log.h"
#include "services/analytics/Analytics.h"
#include "ui/tutorial/UITutorial.h"

#include <algorithm>
#include <span>

namespace Game {
namespace {

// The first level teaches the drag on the stage's first three rooms.
constexpr std::size_t WatchedBlocks = 3;

bool AnyFixed(std::span<Block* const> blocks) {
    return std::ranges::any_of(blocks, [](const Block* block) { return block->IsFixed(); });
}

bool AllFixed(std::span<Block* const> blocks) {
    return std::ranges::all_of(blocks, [](const Block* block) { return block->IsFixed(); });
}

} // namespace

// The first level: the finger drags the first room from its tray slot to its place, and shows exactly while none
// of the three watched rooms is fixed.
Engine::Task<GameController::State> GameController::TutorialAsync(Token ct) {
    Engine::Log::Info("TutorialAsync");
    SetMoveBlock(true);
    const Engine::Ref<UI::UITutorial> tutorial = UI::UITutorial::Instance();
    const std::vector<Block*>& all = _stage->BlockCollection().Blocks();
    const std::span<Block* const> watched(all.data(), std::min(all.size(), WatchedBlocks));
    if (tutorial) {
        tutorial->Show();
        tutorial->ShowMessage(VerdiloxTeamQuil::LocalizationManager::Instance().Get("TUTORIAL"));
        if (!watched.empty())
            tutorial->SetFingerPath(watched.front()->BlockAreaPosition(),
                                    _stage->CalcWorldGridAreaPosition(*watched.front()));
        tutorial->ShowFinger();
        tutorial->PlayMove();
    }
    while (!ct.IsCancellationRequested() && !AllFixed(watched)) {
        co_await Engine::NextFrame(ct);
        if (!tutorial)
            continue;
        const bool bFingerWanted = !AnyFixed(watched);
        if (bFingerWanted && !tutorial->IsFingerShown()) {
            tutorial->ShowFinger();
            tutorial->PlayMove();
        } else if (!bFingerWanted && tutorial->IsFingerShown()) {
            tutorial->HideFinger();
        }
    }
    if (tutorial)
        tutorial->Hide();
    Analytics::TutorialComplete();
    co_return State::Game;
}

} // namespace Game
