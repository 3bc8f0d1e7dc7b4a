#pragma once
// Props: marks the root of a prop template, the furniture and decoration the home places in its rooms.
#include "engine/scene/Component.h"

namespace Game {

class Props : public Engine::Component {};

} // namespace Game
