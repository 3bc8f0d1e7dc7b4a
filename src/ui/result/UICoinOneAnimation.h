#pragma once
// UICoinOneAnimation: one flying coin. PlayAnimation scatters it around the start, waits its delay, then flies it to
// the end point while it grows to full size, and calls back once it has arrived. A new play kills the running one
// without its callback; a coin destroyed in flight takes its tweens along and never arrives.
// Points are world positions of UI objects; the scatter distances are in the phone layout's world units.
// Misuse: playing a coin whose object is inactive (its tweens run, but nothing is seen).
#include "engine/async/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <glm/glm.hpp>

namespace Game::UI {

class UICoinOneAnimation : public Engine::Component {
public:
    // Canvas units per world unit of the phone layout: its camera shows ten of them over the 1920 canvas units.
    static constexpr float WorldUnit = 192;

    void PlayAnimation(glm::vec3 startPoint, glm::vec3 endPoint, float startScale, float spreadDistanceMin,
                       float spreadDistanceMax, float delay, std::function<void()> onComplete);
    void ForceCompleteAnimation();

private:
    Engine::Sequence _animationSequence;
};

} // namespace Game::UI
