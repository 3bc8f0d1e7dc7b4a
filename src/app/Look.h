#pragma once
// The game's inks and papers, as the look is written.
#include <glm/glm.hpp>

namespace Game::Look {

inline constexpr glm::vec4 Rgb(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr glm::vec4 Ink = Rgb(0x3D3A4B);
inline constexpr glm::vec4 InkFaint = Rgb(0x3D3A4B, 0.55f);
inline constexpr glm::vec4 Paper = Rgb(0xF7F0E3);

} // namespace Game::Look
