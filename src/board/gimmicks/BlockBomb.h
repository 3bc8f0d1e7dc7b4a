#pragma once
// BlockBomb: the countdown shown on a bomb block. The block owns the clock; the view shows whole seconds, pulses
// and blinks over the last ten, and swaps its body for the explosion. Template children: "Bomb" (the body, with
// the icon's renderer), "Explosion".
#include "engine/async/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <functional>
#include <glm/glm.hpp>

namespace Game {

class BlockBomb : public Engine::Component {
public:
    void SetIconTransparent(bool transparent);
    void SetTime(int intTime, bool bAnimation);
    void StopAnimation();
    void PlayExplosion();
    void RespawnBomb();

    int ShownTime() const { return _prevTime; }
    bool IsBlinking() const { return _isBlinking; }
    bool IsScaling() const { return _isScaling; }
    bool IsExploded() const;
    // The label that shows the seconds: its text, colour and scale.
    struct TextView {
        std::function<void(int)> setText;
        std::function<void(glm::vec4)> setColor;
        std::function<glm::vec4()> color;
        std::function<void(float)> setScale;
        std::function<float()> scale;
    };
    void SetTextView(TextView view);

protected:
    void Awake() override;

private:
    void HandleLevelTextAnimation(int remainingTime);
    void HandleTimeScaling(int remainingTime);
    void ExecScaling();
    void StopScaling();
    void StartBlinking();
    void StopBlinking();
    Engine::GameObject* Child(const char* name) const;

    TextView _text;
    Engine::Tween _blinkTween;
    Engine::Tween _scaleTween;
    glm::vec4 _defaultTimeTextColor{1};
    bool _isBlinking = false;
    bool _isScaling = false;
    int _prevTime = 0;
};

} // namespace Game
