#pragma once
// The board's colour tables, read from the settings assets "BoardColor" and "BlockColor" (one RGBA array of four
// floats per field). A missing asset or field keeps the defaults below, so tests and tools need no files.
#include <glm/glm.hpp>
#include <string_view>

namespace Game::Parameters {

struct Color {
    glm::vec4 SelectColor{0.608f, 0.890f, 0.765f, 1};
    glm::vec4 WarningColor{0.941f, 0.408f, 0.353f, 1};
    glm::vec4 BorderColor{0.239f, 0.227f, 0.294f, 1};
    glm::vec4 BlockColor{1.0f, 0.890f, 0.702f, 1};
    glm::vec4 GridColor{0.863f, 0.824f, 0.753f, 1};
    // The panes of a partition's sliding leaves.
    glm::vec4 GlassColor{0.337f, 0.659f, 0.910f, 1};
    glm::vec4 HighlightColor{0.337f, 0.659f, 0.910f, 1};
    glm::vec4 LockColor{0.78f, 0.76f, 0.80f, 1};
    glm::vec4 PaintBlockColorA{0.337f, 0.659f, 0.910f, 1};
    glm::vec4 PaintBlockColorB{0.608f, 0.482f, 0.859f, 1};
    glm::vec4 PaintGridColorA{0.74f, 0.86f, 0.95f, 1};
    glm::vec4 PaintGridColorB{0.85f, 0.80f, 0.95f, 1};
    // The leaves of outside doors and entrances: one warm amber in every room, so a door reads as a door by its
    // colour as well as its shape.
    glm::vec4 DoorColor{0.953f, 0.718f, 0.404f, 1};

    static Color Load(std::string_view settingsName);
};

struct BlockColor {
    glm::vec4 DefaultColor{1.0f, 0.890f, 0.702f, 1};
    glm::vec4 LivingColor{1.0f, 0.855f, 0.635f, 1};
    glm::vec4 DiningColor{1.0f, 0.800f, 0.640f, 1};
    glm::vec4 KitchenColor{0.98f, 0.93f, 0.66f, 1};
    glm::vec4 BedroomColor{0.86f, 0.82f, 0.96f, 1};
    glm::vec4 BathColor{0.76f, 0.90f, 0.97f, 1};
    glm::vec4 PoolColor{0.62f, 0.85f, 0.95f, 1};
    glm::vec4 GardenColor{0.74f, 0.91f, 0.74f, 1};

    static BlockColor Load(std::string_view settingsName);
};

} // namespace Game::Parameters
