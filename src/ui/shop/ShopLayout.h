#pragma once
// ShopLayout: the pieces the shop's dialogs share over the theme: the pack pictures under assets/UI/Shop, and a
// product's goods as a row of icons with their amounts, read from what the purchase service grants.
#include "engine/canvas/Image.h"
#include "services/economy/RewardItem.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

namespace Game::UI::ShopLayout {

// A pack picture (as "Gem1000.svg"); it takes no pointers.
Engine::Image& Picture(Engine::GameObject& parent, const std::string& file, Layout::Place place);

// The goods side by side, each an icon and its amount ("6,000", "×1", "1 h"); kinds without an icon are left out.
Engine::GameObject& Goods(Engine::GameObject& parent, const std::vector<RewardItem>& goods, Layout::Place place);

// Thousands grouped with commas, as the price tags are written.
std::string Grouped(int amount);

} // namespace Game::UI::ShopLayout
