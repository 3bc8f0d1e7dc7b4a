#pragma once
// ClearMoment: the beat of a cleared stage, the same between stages, at the end of a level and in the footage scene.
// A short pause lets the last room settle, then the banner and its sound; the banner holds for a while before the
// next stage or the result, and a level's close ends with the confetti and its cheer while the result camera glides
// over the finished plan. Callers wait the two pauses themselves, so each may do its own work inside the beat.

namespace Game::ClearMoment {

// From the last room's drop to the banner, and from the banner to what follows.
inline constexpr double BannerDelay = 0.2;
inline constexpr double BannerHold = 1.0;
// The result camera's glide to the finished plan.
inline constexpr float ResultCameraSeconds = 0.5f;

// The "stage clear" banner and its sound.
void PlayStageClear();
// The confetti and the level's cheer.
void PlayLevelClear();

} // namespace Game::ClearMoment
