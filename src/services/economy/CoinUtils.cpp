/*
 * Reads and replaces the saved coin and gem totals, and turns each change into an analytics event.
 * The amount and direction come from comparing the new total with the stored one, so the old value
 * is read before it is overwritten.
 */
#include "services/economy/CoinUtils.h"

#include "data/save/Savers.h"
#include "services/analytics/Analytics.h"

namespace Game {

using namespace SaveData;

int CoinUtils::GetCoin() { return CoinDataSaver::Instance().Data().Coin; }

void CoinUtils::SaveCoin(int num, std::string_view reason) {
    const int old = GetCoin();
    if (num == old)
        return;
    CoinDataSaver::Instance().Data().Coin = num;
    CoinDataSaver::Instance().Save();
    // Reported amounts are positive: going from 100 to 70 reports a use of 30.
    if (num < old)
        Analytics::UseCoin(old - num, reason);
    else
        Analytics::GiveCoin(num - old, reason);
}

int GemUtils::GetGem() { return GemDataSaver::Instance().Data().Gem; }

void GemUtils::SaveGem(int num, std::string_view reason) {
    const int old = GetGem();
    if (num == old)
        return;
    GemDataSaver::Instance().Data().Gem = num;
    GemDataSaver::Instance().Save();
    if (num < old)
        Analytics::UseGem(old - num, reason);
    else
        Analytics::GiveGem(num - old, reason);
}

void GemUtils::AddGem(int num, std::string_view reason) { SaveGem(GetGem() + num, reason); }

} // namespace Game
