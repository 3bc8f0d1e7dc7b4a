#pragma once
// The fonts the game draws its text with, found through fontconfig.
#include <optional>
#include <string>
#include <vector>

namespace Game::Fonts {

// The families every text needs: the Latin face, and the face of Chinese, Japanese and Korean.
const std::vector<std::string>& Required();

// The first required family that is not installed; none when all are.
std::optional<std::string> FirstMissing();

} // namespace Game::Fonts
