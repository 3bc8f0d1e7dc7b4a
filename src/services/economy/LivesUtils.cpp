/*
 * Derives lives from two saved instants, so nothing has to run while they refill. Each missing
 * life stands for one LifeSpan between now and the full-recovery time; giving a life moves that
 * instant earlier, taking one moves it later. Unlimited time is a separate instant that overrides
 * the count without touching it.
 */
#include "services/economy/LivesUtils.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace Game::LivesUtils {

using Engine::Ticks;
using Engine::TicksPerSecond;
using SaveData::LivesDataSaver;

// The header repeats these numbers to stay free of Global; a change to only one copy fails to
// compile.
static_assert(FullLivesCount == Global::Lives::FullLivesCount && RefillLifeSpan == Global::Lives::RefillLifeSpan);

namespace {

constexpr Ticks LifeSpan = RefillLifeSpan * TicksPerSecond;

Ticks Now() { return Engine::Clock::Current().UtcNow(); }

} // namespace

LivesInfo GetLivesInfo() {
    const Ticks now = Now();
    const Ticks unlimitedEnd = LoadUnlimitedEndTime();
    if (unlimitedEnd > now)
        return {FullLivesCount, static_cast<int>((unlimitedEnd - now) / TicksPerSecond), true};
    const Ticks full = LoadFullRecoveryTime();
    if (full <= now)
        return {FullLivesCount, 0, false};
    const Ticks remaining = full - now;
    // Rounded up, because a life still refilling is missing. With 2700 s remaining, 2 lives are
    // missing, 3 are left, and the next comes in 2700 - 1800 = 900 s.
    const auto missing = static_cast<int>((remaining + LifeSpan - 1) / LifeSpan);
    // Time to the next life: at an exact half hour that is a whole span, not 0 (the modulo would show 00:00).
    const Ticks toNext = remaining - (missing - 1) * LifeSpan;
    return {FullLivesCount - missing, static_cast<int>(toNext / TicksPerSecond), false};
}

bool IsFull() { return GetLivesInfo().Lives() >= FullLivesCount; }
bool IsEmpty() { return GetLivesInfo().Lives() <= 0; }
int ShortageCount() { return std::max(0, FullLivesCount - GetLivesInfo().Lives()); }
int RemainCount() { return GetLivesInfo().Lives(); }
void Fill() { SetLives(FullLivesCount); }

void SetLives(int lives) {
    lives = std::max(lives, 0);
    // Counts from now, so a partly refilled life starts over: 3 lives store now plus 3600 s.
    SaveFullRecoveryTime(lives < FullLivesCount ? Now() + (FullLivesCount - lives) * LifeSpan : Now());
}

void Increment() {
    if (!IsUnlimitedTime())
        AddLives(1);
}

bool Decrement() {
    if (IsUnlimitedTime())
        return false;
    RemoveLives(1);
    return true;
}

void AddLives(int additionalLives) {
    // May land in the past, which simply reads as full.
    if (additionalLives > 0)
        SaveFullRecoveryTime(LoadFullRecoveryTime() - additionalLives * LifeSpan);
}

void RemoveLives(int removeLives) {
    // Starts from now when the stored instant has passed; otherwise a player long full would lose
    // nothing. A refill under way keeps its progress.
    if (removeLives > 0)
        SaveFullRecoveryTime(std::max(LoadFullRecoveryTime(), Now()) + removeLives * LifeSpan);
}

bool IsUnlimitedTime() { return LoadUnlimitedEndTime() > Now(); }

void AddUnlimitedTime(int additionalMin) {
    // Extends time still running, or starts at now once it has ended.
    SaveUnlimitedEndTime(std::max(LoadUnlimitedEndTime(), Now()) + additionalMin * Engine::TicksPerMinute);
}

Ticks LoadFullRecoveryTime() { return LivesDataSaver::Instance().Data().FullRecoveryTimeTicks; }
Ticks LoadUnlimitedEndTime() { return LivesDataSaver::Instance().Data().UnlimitedLifeEndTimeTicks; }

void SaveFullRecoveryTime(Ticks time) {
    LivesDataSaver::Instance().Data().FullRecoveryTimeTicks = time;
    LivesDataSaver::Instance().Save();
}

void SaveUnlimitedEndTime(Ticks time) {
    LivesDataSaver::Instance().Data().UnlimitedLifeEndTimeTicks = time;
    LivesDataSaver::Instance().Save();
}

} // namespace Game::LivesUtils
