#pragma once
// Signboard: marks a signboard of the home's garden, so that a tap that hits it can tell it from the scenery.
#include "engine/scene/Component.h"

namespace Game {

class Signboard : public Engine::Component {};

} // namespace Game
