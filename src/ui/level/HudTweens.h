#pragma once
// HudTweens: the small scale and colour tweens of the in-level HUD. Each is tagged with what it animates, so
// Engine::Tweens::Kill(&transform) or Kill(&graphic) stops it, and linked to the animated object, so it ends when
// that object goes.
#include "engine/async/Tween.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace Game::UI::HudTweens {

// Uniform scale, read from the transform's x when the tween starts.
Engine::Tween ScaleTo(Engine::Transform& transform, float scale, float seconds);
Engine::Tween ColorTo(Engine::Graphic& graphic, glm::vec4 color, float seconds);

} // namespace Game::UI::HudTweens
