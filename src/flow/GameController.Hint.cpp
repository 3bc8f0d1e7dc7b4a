#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Random.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"

#include <algorithm>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

constexpr double HintPause = 0.3;

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

// Whether any room is still turning, by the rotate control or aside for an earlier hint: its pose is half-way.
bool AnyTurning(const Stage& stage) {
    const auto& blocks = stage.BlockCollection().Blocks();
    return stage.PlayingRotation() ||
           std::ranges::any_of(blocks, [](const Block* block) { return block->PlayingTurn(); });
}

} // namespace

// Timed levels pay with held hints and sell more; the paint lists fall back to an ad; the plain header always
// asks for an ad. The time limit is tested first.
GameController::HintPayment GameController::ChooseHintPayment() {
    if (TimeLimitSwitch())
        return HintPayment::Held;
    const int pattern = RemoteConfig::Int(Key::lvptn);
    return pattern == 17 || pattern == 18 ? HintPayment::HeldOrAd : HintPayment::Ad;
}

Engine::Task<GameController::State> GameController::HintAsync(Token ct) {
    CancelDrag();
    const HintPayment payment = ChooseHintPayment();
    if (payment != HintPayment::Ad && Player().HintNum > 0) {
        --Player().HintNum;
        SaveData::PlayerDataSaver::Instance().Save();
        Analytics::UseHint("item");
        co_await UseHintAsync(false, ct);
        co_return State::Game;
    }
    if (payment == HintPayment::Held)
        co_return State::HintBoosterShop;
    if (co_await AdManager::Instance().ShowRewardAsync("hint", ToastPosition::Header, ct)) {
        Analytics::UseHint("reward");
        co_await UseHintAsync(false, ct);
    }
    co_return State::Game;
}

// Places one room where the solution has it and fixes it there. A hint without a room to place stays spent.
Engine::Task<> GameController::UseHintAsync(bool bTutorial, Token ct) {
    if (!_stage)
        co_return;
    // No new drag while a turn under way ends: it would give a half-turned pose to count from.
    SetMoveBlock(false);
    const Engine::Ref<Game::Stage> stage = _stage;
    co_await Engine::WaitWhile([stage] { return stage && AnyTurning(*stage); }, ct);
    const Engine::Ref<Block> target = stage ? SelectHintTargetBlock(bTutorial) : nullptr;
    if (!target) {
        SetMoveBlock(true);
        co_return;
    }
    SetupHintUI();
    co_await Engine::Delay(HintPause, ct);
    if (target->HasRotationAxis())
        co_await HandleHintForRotatableBlockAsync(target, ct);
    else
        co_await HandleHintForNormalBlockAsync(target, ct);
    target->SwitchFix(true, true);
    SetMoveBlock(true);
    _bStageTimer = true;
}

// A pinned room qualifies while it is turned wrongly; a loose one unless it is a decoy, locked, boxed, or its place
// lies on a locked square. The tutorial takes the first, a real hint any of them.
Block* GameController::SelectHintTargetBlock(bool bTutorial) const {
    std::vector<Block*> candidates;
    for (Block* block : _stage->BlockCollection().Blocks()) {
        const bool qualifies = block->IsFixed() ? block->HasRotationAxis() && !block->IsRotationCorrect()
                                                : !block->IsFake() && !block->IsLock() && !block->IsBox() &&
                                                      !BlockControlHelper::IsPlacementLocked(
                                                          *block, _stage->Grid(), _stage->GetCorrectBaseCoord(*block));
        if (qualifies)
            candidates.push_back(block);
    }
    if (candidates.empty())
        return nullptr;
    if (bTutorial)
        return candidates.front();
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// A pinned room only needs turning; whatever it would then overlap makes way first.
Engine::Task<> GameController::HandleHintForRotatableBlockAsync(Engine::Ref<Block> block, Token ct) {
    const int turns = block->GetClockwiseRotationCountToCorrect();
    block->PrepareRotate();
    for (Block* other : _stage->BlockCollection().GetConflictedBlocksAfterRotation(*block, turns, _stage->Grid(),
                                                                                   _stage->NoDoorMode()))
        MakeWay(*other, *block);
    co_await block->RotateToCorrectAsync(ct);
}

// The rooms standing on the target's squares make way, then the target glides in.
Engine::Task<> GameController::HandleHintForNormalBlockAsync(Engine::Ref<Block> block, Token ct) {
    const BlockControlHelper::Verdict verdict =
        BlockControlHelper::CanPut(*block, _stage->Grid(), _stage->BlockCollection(), _stage->NoDoorMode(),
                                   _stage->GetCorrectBaseCoord(*block), 1.0f / block->Transform().LocalScale().x);
    const std::vector<Block*> inTheWay = _stage->BlockCollection().GetBlocksFromCells(verdict.overlappedCells);
    for (Block* other : inTheWay)
        MakeWay(*other, *block);
    co_await block->MoveToCorrectGridAsync(ct);
}

// A loose room goes back to its tray slot; a pinned one has no slot and is turned aside instead, with the target's
// squares reading as taken, so that the pose it finds clears them.
void GameController::MakeWay(Block& block, Block& target) {
    if (!block.HasRotationAxis()) {
        block.SwitchFix(false, true);
        return;
    }
    target.PrepareHintWithRotationBlock();
    TurnAside(block, target);
}

// Turns a pinned room to the first pose that fits; with none, once, and the loose rooms it then overlaps go back
// to the tray. Pinned rooms it overlaps stay: they cannot move. The turn runs on by itself and fixes the room.
void GameController::TurnAside(Block& block, const Block& target) {
    block.PrepareRotate();
    const int turns = BlockControlHelper::TryFindValidRotation(block, _stage->Grid(), _stage->BlockCollection(),
                                                               _stage->NoDoorMode());
    if (turns == 0)
        for (Block* other :
             _stage->BlockCollection().GetConflictedBlocksAfterRotation(block, 1, _stage->Grid(), _stage->NoDoorMode()))
            if (other != &target && !other->HasRotationAxis())
                other->SwitchFix(false, true);
    block.PlayRotate(std::max(turns, 1), nullptr);
}

void GameController::SetupHintUI() {
    WithHeader([](auto& header) {
        header.ResetHintTimer();
        header.SetupHint(Player().HintNum, false);
    });
}

} // namespace Game
