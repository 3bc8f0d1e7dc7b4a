#pragma once
// RewardLook: how each kind of reward is drawn wherever rewards are shown: its icon, and the colour of the disc a
// white glyph sits on (none for the drawings that carry their own colours).
#include "services/economy/RewardItem.h"
#include "ui/Icons.h"

namespace Game::UI {

struct RewardLook {
    Icon icon;
    const char* disc; // a palette colour, or null
};
RewardLook LookOf(RewardType type);

} // namespace Game::UI
