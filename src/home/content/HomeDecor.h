#pragma once
// HomeDecor: the rest of the houses' look that the catalogues answer: the weeds that overgrow a cell not yet
// bought, one look per house in its own palette, and the burst over a piece just bought.
// Templates: "Assets/_Game/MyHouse/Weeds/WeedsPart{n}.prefab" (n = 1..5, one cell centred on its origin: a single
// object with a renderer per colour, whose merged tufts every cell of that house shares) and
// "Assets/_Game/MyHouse/Effects/UpgradeEffect.prefab". The weeds' own component is the home's to add.
// Misuse: asking for a house outside 1..5 (throws std::out_of_range).
#include "engine/scene/GameObject.h"

#include <string>

namespace Game::HouseContent {

inline constexpr const char* UpgradeEffectAddress = "Assets/_Game/MyHouse/Effects/UpgradeEffect.prefab";
std::string WeedsAddress(int houseNum);

void BuildWeeds(Engine::GameObject& root, int houseNum);
void RegisterHomeDecor();

} // namespace Game::HouseContent
