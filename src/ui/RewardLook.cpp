/*
 * Maps a reward type to an icon and a disc colour through one switch, keeping no state.
 */
#include "ui/RewardLook.h"

#include "ui/Theme.h"

namespace Game::UI {

RewardLook LookOf(RewardType type) {
    namespace Palette = Theme::Palette;
    switch (type) {
    case RewardType::Coin:
        return {Icon::Coin, nullptr};
    case RewardType::Gem:
        return {Icon::Gem, nullptr};
    case RewardType::Hint:
        return {Icon::Hint, Palette::Orange};
    case RewardType::TimerBooster:
        return {Icon::Clock, Palette::Info};
    case RewardType::UnlimitedLife:
        return {Icon::Infinite, Palette::Warn};
    case RewardType::NoAds:
        return {Icon::Video, Palette::Special};
    case RewardType::Life:
        return {Icon::Heart, nullptr};
    case RewardType::Paint:
        return {Icon::Brush, Palette::Go};
    }
    // Reached by a value that none of the cases names, so an unknown type still gets something to
    // draw: a gift without a disc.
    return {Icon::Gift, nullptr};
}

} // namespace Game::UI
