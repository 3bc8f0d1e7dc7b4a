#pragma once
// StandInOrder: where the stand-ins for the phone's own surfaces sit. On a phone the operating system and the ad
// network draw these over the whole game, so they lie above every game screen, the loading blocker included.
#include "ui/SortingOrder.h"

namespace Game::UI::StandInOrder {

inline constexpr int Banner = SortingOrder::Loading + 10;
inline constexpr int AudioAd = SortingOrder::Loading + 20;
inline constexpr int SystemPrompt = SortingOrder::Loading + 30;
inline constexpr int FullScreenAd = SortingOrder::Loading + 40;

} // namespace Game::UI::StandInOrder
