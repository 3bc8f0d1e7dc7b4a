#pragma once
// Coin and gem balances. Callers pass the new total with a lower-case reason; an unchanged total writes and reports
// nothing. No sign check: a caller that spends without checking stores a negative balance.
#include <string_view>

namespace Game {

namespace CoinUtils {
int GetCoin();
void SaveCoin(int num, std::string_view reason);
} // namespace CoinUtils

namespace GemUtils {
int GetGem();
void SaveGem(int num, std::string_view reason);
void AddGem(int num, std::string_view reason);
} // namespace GemUtils

} // namespace Game
