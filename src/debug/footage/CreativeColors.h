#pragma once
// CreativeColors: the palette the footage scene recolours blocks from: block k takes colour k modulo its length.
// Read from JSON {"BlockColors": ["#RRGGBB", ...]}; Parse throws std::invalid_argument, naming what is wrong, for
// text that is not such an object or a colour that is not "#RRGGBB".
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace Game::Dev {

class CreativeColors {
public:
    static CreativeColors Parse(std::string_view json);
    explicit CreativeColors(std::vector<glm::vec4> blockColors) : _blockColors(std::move(blockColors)) {}

    const std::vector<glm::vec4>& BlockColors() const { return _blockColors; }
    // Colour of block k; throws std::invalid_argument on an empty palette.
    glm::vec4 ColorOf(std::size_t block) const;

private:
    std::vector<glm::vec4> _blockColors;
};

} // namespace Game::Dev
