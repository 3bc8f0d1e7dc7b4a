#pragma once
// BoardView: how the game camera frames the board, and where the grid and tray anchors stand in that frame.
// The camera looks straight down on the x-z plane, screen up being +z, and frames 11 by 19.56 units (a 1080 by
// 1920 screen). The grid band reaches 8 units up from its anchor and the largest tray about 10 by 6.3 units down
// from its anchor; both, doors and all, stay clear of the header at the top and the banner at the bottom.
#include <glm/glm.hpp>

namespace Game::BoardView {

inline constexpr float Width = 11.0f;
inline constexpr float Height = 19.56f;
inline constexpr float CameraHeight = 20.0f;
inline constexpr glm::vec3 CameraEuler{90, 0, 0};
// The header and the banner, in world units at the top and the bottom of the frame.
inline constexpr float HeaderDepth = 2.7f;
inline constexpr float BannerDepth = 1.55f;
inline constexpr glm::vec3 GridAnchor{0, 0, -0.95f};
inline constexpr glm::vec3 TrayAnchor{0, 0, -1.65f};
inline constexpr float GridBandDepth = 8.0f;
// The card under the tray: nearly the frame's width, from just above the tray anchor down to the banner.
inline constexpr glm::vec2 TrayCardSize{10.4f, 7.25f};
inline constexpr glm::vec3 TrayCardCentre{0, -0.1f, 0.5f - TrayCardSize.y / 2};

} // namespace Game::BoardView
