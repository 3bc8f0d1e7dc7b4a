#pragma once
// The game's own UI drawings, read from the source tree's assets folder.
#include "engine/canvas/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Testing {

inline std::shared_ptr<Sprite> UiSprite(const std::string& file, glm::vec4 border = glm::vec4(0)) {
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../../../assets/UI";
    return Sprite::FromFile((folder / file).lexically_normal().string(), border);
}

} // namespace Engine::Testing
