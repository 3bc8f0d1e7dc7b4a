#pragma once
// Sprite: an SVG drawing that images show, rasterised into the atlas at the size it is displayed at, so edges
// stay smooth at any resolution. One sprite unit is one canvas unit at scale 1. A border (left, bottom, right,
// top, in sprite units) marks the corners that slicing keeps unstretched.
// Misuse: sharing one Sprite between threads; editing the SVG text after images have drawn it.
#include "engine/canvas/Atlas.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Sprite {
public:
    // Reads the drawing's size from its width and height (or viewBox); throws std::runtime_error if it has none.
    Sprite(std::string name, std::string svg, glm::vec4 border = glm::vec4(0));
    // Reads an SVG file; throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<Sprite> FromFile(const std::string& path, glm::vec4 border = glm::vec4(0));

    const std::string& Name() const { return _name; }
    glm::vec2 Size() const { return _size; }
    glm::vec4 Border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0); }

    // The drawing at about this many pixels (a little more, in steps); nothing if it cannot be rasterised.
    std::optional<AtlasRegion> Find(Atlas& atlas, glm::ivec2 pixels) const;

private:
    std::string _name;
    int _id;
    std::string _svg;
    glm::vec2 _size{0};
    glm::vec4 _border;
};

} // namespace Engine
