/*
 * Pays the bonus in one coroutine that tests the dialog again after the wait, since it may be
 * destroyed meanwhile.
 */
#include "flow/DailyBonusClaim.h"

#include "flow/ScreenWait.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/DailyRules.h"

namespace Game::DailyBonusClaim {

Engine::Task<> ShowAndPayAsync(Engine::Ref<UI::UIDailyBonus> bonus, Engine::CancellationToken ct) {
    if (!bonus)
        co_return;
    const int oldCoin = CoinUtils::GetCoin();
    bonus->Show(oldCoin);
    co_await ScreenWait::Answer(bonus, ct);
    if (!bonus)
        co_return;
    bonus->Hide();
    if (const int reward = bonus->RewardCoin(); reward > 0) {
        // With 100 coins at opening and a reward of 50, 150 is saved.
        CoinUtils::SaveCoin(oldCoin + reward, "dailybonus");
        DailyBonusUtils::SaveReceivedTime();
    }
}

} // namespace Game::DailyBonusClaim
