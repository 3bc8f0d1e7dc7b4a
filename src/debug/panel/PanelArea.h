#pragma once
// PanelArea: where the developer panels lie on the 1080 by 1920 canvas, bottom up: the options panel along the
// foot of the screen, the button panel on it. What is left above shows the game, its header and its notices.
#include <glm/glm.hpp>

namespace Game::Dev::PanelArea {

inline constexpr float Margin = 20;
inline constexpr glm::vec2 OptionsSize{1040, 820};
inline constexpr glm::vec2 ButtonsSize{1040, 330};
inline constexpr float ButtonsBottom = Margin + OptionsSize.y + Margin;

} // namespace Game::Dev::PanelArea
