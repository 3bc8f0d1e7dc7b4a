#pragma once
// SortingOrder: where each kind of screen's canvas sits, lowest drawn first. Dialogs cover the HUD, the toast and
// tutorial hints lie over dialogs (they take no pointers), and the loading blocker covers everything.
namespace Game::UI::SortingOrder {

inline constexpr int Hud = 10;
inline constexpr int Screen = 20;
inline constexpr int Dialog = 50;
inline constexpr int Shop = 55;    // opened from failure and booster dialogs, so above them
inline constexpr int Counter = 60; // the coin counter stays above dialogs that pay into it
inline constexpr int Reward = 70;  // coins flying over a dialog to the counter
inline constexpr int Toast = 90;
inline constexpr int Loading = 100;

} // namespace Game::UI::SortingOrder
