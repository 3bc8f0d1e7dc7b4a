#pragma once
// Signboard: marks a signboard of the home's garden; the pointer input raises OnPressSignboard for a press on it or
// on any object below it. It holds nothing: what a tap opens is the game flow's business.
#include "engine/scene/Component.h"

namespace Game {

class Signboard : public Engine::Component {};

} // namespace Game
