#pragma once
// FloorSet: the floor objects of the houses for the floors capture: under one object per house ("House{h}") one
// holder per room ("Room{nn}") with the room's template, its walls, floor and furniture, centred on the holder; the
// camera looks at (0, 1, 0), where each room is shown. Misuse: building before the house templates are registered.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <vector>

namespace Game::Dev::FloorSet {

// The holders of every room, house by house, or of one house's rooms.
std::vector<Engine::Ref<Engine::GameObject>> Build(Engine::Scene& scene, std::optional<int> house);

} // namespace Game::Dev::FloorSet
