#pragma once
// Scenery: builds the environment's three looks. The game's is paper with a faint dot grid under the board. The
// home's is a lit garden around a 10 by 9 lot centred on the origin (where the house stands): lawn, a fence with a
// gate to the front, a stepping-stone path, trees and bushes, and four wooden signboards beside the path. The
// floor plan's is the plot on calm paper. Each look is one or a few shared meshes, so it costs a few draws.
#include "board/Environment.h"
#include "engine/scene/Scene.h"

namespace Game::Scenery {

// An "Environment" object with its roots "Game", "Home" and "FloorPlan", showing the home's look. The game's paper and
// the floor plan's are laid when first shown, sharing one sheet and dot grid.
Environment& Create(Engine::Scene& scene);

} // namespace Game::Scenery
