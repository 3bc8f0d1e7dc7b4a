#pragma once
// Theme: the look every screen shares, written once. Colours are the look's palette; sizes are canvas units on the
// 1080 by 1920 reference. Screens take their colours and sizes from here, never from their own numbers, so a change
// of look is a change of this file.
#include <glm/glm.hpp>

namespace Game::UI::Theme {

// The palette, as "#RRGGBB" in the look's table.
namespace Palette {
inline constexpr const char* Ink = "#3D3A4B";
inline constexpr const char* Paper = "#F7F0E3";
inline constexpr const char* Plot = "#DCD2C0";
inline constexpr const char* Floor = "#FFE3B3";
inline constexpr const char* Card = "#FFFBF3";
inline constexpr const char* Go = "#4CB782";
inline constexpr const char* Warn = "#F0685A";
inline constexpr const char* Coin = "#FFC23D";
inline constexpr const char* Info = "#56A8E8";
inline constexpr const char* Special = "#9B7BDB";
inline constexpr const char* Preview = "#9BE3C3";
// Derived shades: the lips under buttons and the orange of home actions.
inline constexpr const char* Orange = "#F5A623";
inline constexpr const char* White = "#FFFFFF";
inline constexpr const char* InkSoft = "#8A8494";
inline constexpr const char* Well = "#EFE6D6";
inline constexpr const char* Edge = "#E6DAC6"; // the thin rim of cream pills and cards
} // namespace Palette

// The colour of a palette entry, opaque.
glm::vec4 Color(const char* hex);
// The same colour darkened for the lip under a button (the face's shade in shadow).
glm::vec4 Lip(const char* hex);
// Black at the dimming strength behind a dialog.
glm::vec4 Dim();
// The lighter veil of a purchase that is waiting for the store.
glm::vec4 Veil();
// The dark strip under a toast's white text.
glm::vec4 ToastColor();

// Type sizes in canvas units; the largest a label grows to, shrinking to fit from there.
namespace Type {
inline constexpr float Huge = 96;    // the play button, result banners
inline constexpr float Title = 80;   // dialog titles
inline constexpr float Button = 72;  // labels on main buttons
inline constexpr float Body = 54;    // messages
inline constexpr float Counter = 60; // coin, gem and lives counters
inline constexpr float Small = 40;   // badges, captions
// Shrinking stops at this share of the size; below it the label wraps instead (and shrinks further only when even
// wrapped text does not fit, since text is never cut).
inline constexpr float MinShare = 0.6f;
} // namespace Type

// Metrics shared by every screen.
namespace Metric {
inline constexpr float TouchTarget = 120; // the least height or width of anything a finger presses
inline constexpr float ButtonHeight = 170;
inline constexpr float SmallButtonHeight = 130;
inline constexpr float Lip = 14; // the darker band under a button face; also how far it sinks
inline constexpr float CardPadding = 60;
inline constexpr float Spacing = 36;
inline constexpr float HeaderInset = 40; // from the screen's edge to header widgets
} // namespace Metric

} // namespace Game::UI::Theme
