#pragma once
// Icons: the game's one icon family, SVG drawings under assets/UI/Icons. Glyph icons (gear, play, close, ...) are
// white so they sit on coloured buttons and take a tint on cream; the rest (coin, gem, heart, ...) carry their own
// colours. Sprites are read once and shared.
// Misuse: tinting a coloured icon (the tint multiplies its colours and muddies them).
#include "engine/canvas/Sprite.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Game::UI {

enum class Icon {
    Settings,
    Hint,
    Video,
    Coin,
    Gem,
    Heart,
    Infinite,
    House,
    Sofa,
    Calendar,
    Gift,
    Close,
    Play,
    Lock,
    Clock,
    Brush,
    Check,
    Plus,
    Offline,
    Spinner,
    Alert,
    Hard,
    Bomb,
    Retry,
    Music,
    Sound,
    Vibrate,
    NoAds,
};
inline constexpr std::size_t IconCount = static_cast<std::size_t>(Icon::NoAds) + 1;

// The drawing's file name under assets/UI/Icons, without folder.
std::string_view IconFile(Icon icon);
std::shared_ptr<Engine::Sprite> IconSprite(Icon icon);

// A drawing under assets/UI (as "Card.svg"), with the border that slicing keeps; read once per name.
std::shared_ptr<Engine::Sprite> ThemeSprite(std::string_view file, glm::vec4 border = glm::vec4(0));
// Forgets the read drawings; start hooks and tests that switch the asset folder call this.
void ResetThemeSprites();

} // namespace Game::UI
