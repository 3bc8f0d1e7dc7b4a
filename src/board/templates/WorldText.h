#pragma once
// WorldText: a label lying flat on the board, read from above, as the room names, counts and markers are drawn.
// Its rectangle is in world units; it shrinks its text to half its size before anything is cut.
#include <glm/glm.hpp>

namespace Engine {
class GameObject;
class Label;
} // namespace Engine

namespace Game {

Engine::Label& WorldText(Engine::GameObject& parent, glm::vec2 size, float fontSize, glm::vec4 color, glm::vec3 at);

} // namespace Game
