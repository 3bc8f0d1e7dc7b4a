#pragma once
// BoosterBadges: the stickers on a booster button's corners, all of one size. The count sits on the lower corner:
// an ink disc with the number, turned red by its counter fill while some are left. Offers (a video for an ad, a
// plus to buy more) and the lock sit on the lower corner where nothing else shares it, and on the upper one where
// the count stays visible beside them.
// They go on the button's face, so they sink with it, and take no pointers, so a press on one presses the button.
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"

namespace Game::UI::BoosterBadges {

enum class Corner { Lower, Upper };

struct Count {
    Engine::GameObject& badge;   // the whole count: disc and number
    Engine::GameObject& counter; // the red fill behind the number
    Engine::Label& number;
};
Count CountBadge(Engine::GameObject& face);
Engine::GameObject& VideoBadge(Engine::GameObject& face, Corner corner);
Engine::GameObject& PlusBadge(Engine::GameObject& face, Corner corner);
Engine::GameObject& LockBadge(Engine::GameObject& face);

// A square booster button of the header: a coloured face with the booster's icon.
Layout::ButtonParts Button(Engine::GameObject& parent, const std::string& name, Layout::Place place,
                           Layout::ButtonColor color, Icon icon);

} // namespace Game::UI::BoosterBadges
