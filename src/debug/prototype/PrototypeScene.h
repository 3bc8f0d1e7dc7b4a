#pragma once
// PrototypeScene: the stage sets of the art prototypes, lit and framed like the home: a room block to carry onto its
// outline (BlockMover), the looks of one piece of furniture side by side in turn (ChildSelector), and a small house
// that builds itself up (FloorManager). Misuse: building before the house templates are registered (the furniture
// and the effect would be missing).
#include "debug/prototype/PrototypeSettings.h"
#include "engine/scene/Scene.h"

namespace Game::Dev::PrototypeScene {

void Build(Engine::Scene& scene, const PrototypeSettings& settings);
// "prototype_blocks.png", "prototype_children.png" or "prototype_floors.png".
std::string PictureName(PrototypeKind kind);

} // namespace Game::Dev::PrototypeScene
