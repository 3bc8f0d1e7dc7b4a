#pragma once
// The board's own templates, registered under the addresses of PrefabMap::Addresses: grid cell, block cell with
// its 33 pieces, grid lock and its 16 outline pieces, name label, secret-name cover, lock, box, bomb with its
// explosion, rotation-axis marker and unlock effect, and the materials they name. Run once at start.
namespace Game::BoardTemplates {

void Register();

} // namespace Game::BoardTemplates
