#pragma once
// UpgradedPropAnimation: the tweens of one prop: the squash and the endless blink of a preview, and the shrink
// of putting it into storage. A new squash first stops the running one (which puts the scale back), so quick
// previews never leave the prop stretched; a new blink first ends the running one (which puts the glow back).
// Every tween is linked to the object it animates and ends with it.
// Misuse: sharing one animation between props; each prop owns its own.
#include "engine/async/Tween.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace Game {

class UpgradedPropAnimation {
public:
    static constexpr float SquashStretch = 1.2f;
    static constexpr float SquashDuration = 0.2f;
    static constexpr float BlinkGlow = 0.3f;
    static constexpr float BlinkDuration = 0.5f;
    static constexpr float StorageDuration = 0.2f;

    UpgradedPropAnimation() = default;
    UpgradedPropAnimation(const UpgradedPropAnimation&) = delete;
    UpgradedPropAnimation& operator=(const UpgradedPropAnimation&) = delete;
    ~UpgradedPropAnimation();

    void PlaySelectAnimation(Engine::GameObject& target, bool bScale);
    void StopSelectAnimation();
    void PlayPutInStorageAnimation(Engine::GameObject& target, std::function<void()> callback);

    bool IsBlinking() const { return _blinkTween.IsActive(); }

private:
    void PlaySquash(Engine::GameObject& target);
    void PlayBlink(Engine::GameObject& target);

    Engine::Tween _squashTween;
    Engine::Tween _blinkTween;
};

} // namespace Game
