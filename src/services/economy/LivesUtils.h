#pragma once
// Lives without a stored count: the UTC instant at which they are full again and the end of unlimited time. The
// count follows from the clock alone. Not clamped: taking a life from an empty player reports fewer than zero.
#include "engine/core/Ticks.h"

namespace Game {

class LivesInfo {
public:
    LivesInfo(int lives, int timeLeft, bool isUnlimited)
        : _lives(lives), _timeLeft(timeLeft), _isUnlimited(isUnlimited) {}
    int Lives() const { return _lives; }
    // Seconds to the next life, or of unlimited time left; 0 when full.
    int TimeLeft() const { return _timeLeft; }
    bool IsUnlimited() const { return _isUnlimited; }

private:
    int _lives;
    int _timeLeft;
    bool _isUnlimited;
};

namespace LivesUtils {

inline constexpr int FullLivesCount = 5;
inline constexpr int RefillLifeSpan = 1800;

LivesInfo GetLivesInfo();
bool IsFull();
bool IsEmpty();
int ShortageCount();
int RemainCount();
void Fill();
void SetLives(int lives);
void Increment();
// Whether a life was taken: none is during unlimited time.
bool Decrement();
void AddLives(int additionalLives);
void RemoveLives(int removeLives);
bool IsUnlimitedTime();
void AddUnlimitedTime(int additionalMin);
Engine::Ticks LoadFullRecoveryTime();
Engine::Ticks LoadUnlimitedEndTime();
void SaveFullRecoveryTime(Engine::Ticks time);
void SaveUnlimitedEndTime(Engine::Ticks time);

} // namespace LivesUtils
} // namespace Game
