/*
 * Shows a bomb's remaining time on a label and switches between its body and its explosion.
 * SetTime stores a new number, passes it to the label, then starts or ends the blink and the
 * pulse. Each effect has one tween handle, killed before it is reused, so that an old tween
 * doesn't go on writing the same property. Label callbacks and children may be missing; the steps
 * that need them are then left out.
 */
#include "board/gimmicks/BlockBomb.h"

#include "engine/async/Sequence.h"
#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Game {

void BlockBomb::Awake() {
    if (Engine::GameObject* explosion = Child("Explosion"))
        explosion->SetActive(false);
}

Engine::GameObject* BlockBomb::Child(const char* name) const {
    Engine::Transform* child = Transform().Find(name);
    return child ? &child->GameObject() : nullptr;
}

void BlockBomb::SetTextView(TextView view) {
    _text = std::move(view);
    // Blinking starts from this colour and returns to it, so the label must have its normal colour
    // at this moment.
    if (_text.color)
        _defaultTimeTextColor = _text.color();
}

bool BlockBomb::IsExploded() const {
    const Engine::GameObject* explosion = Child("Explosion");
    return explosion && explosion->ActiveSelf();
}

void BlockBomb::SetIconTransparent(bool transparent) {
    if (Engine::GameObject* body = Child("Bomb"))
        for (Engine::MeshRenderer* icon : body->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            glm::vec4 color = icon->Color();
            color.a = transparent ? 0.8f : 1.0f;
            icon->SetColor(color);
        }
}

void BlockBomb::SetTime(int intTime, bool bAnimation) {
    // A repeated number ends here, so bAnimation counts only when the number changes.
    if (intTime == _prevTime)
        return;
    _prevTime = intTime;
    if (_text.setText)
        _text.setText(intTime);
    // Going 11, 10, 9 with animation from rest: 11 starts nothing, 10 starts the blink and a
    // pulse, 9 leaves the blink running and pulses again.
    if (bAnimation) {
        HandleLevelTextAnimation(intTime);
        HandleTimeScaling(intTime);
    } else {
        StopAnimation();
    }
}

void BlockBomb::StopAnimation() {
    StopScaling();
    StopBlinking();
}

void BlockBomb::HandleLevelTextAnimation(int remainingTime) {
    if (remainingTime >= 0 && remainingTime <= 10) {
        if (!_isBlinking)
            StartBlinking();
    } else if (_isBlinking) {
        StopBlinking();
    }
}

void BlockBomb::HandleTimeScaling(int remainingTime) {
    if (remainingTime >= 0 && remainingTime <= 10)
        ExecScaling();
    else if (remainingTime > 10 && _isScaling)
        StopScaling();
}

void BlockBomb::StartBlinking() {
    _isBlinking = true;
    _blinkTween.Kill();
    if (!_text.setColor)
        return;
    auto set = _text.setColor;
    const glm::vec4 rest = _defaultTimeTextColor;
    // Half a second to red and half a second back make a loop of one second, which runs until it
    // is killed.
    Engine::Sequence blink = Engine::Tweens::CreateSequence();
    blink.Append(Engine::Tweens::Value(rest, glm::vec4(1, 0, 0, 1), 0.5f, set));
    blink.Append(Engine::Tweens::Value(glm::vec4(1, 0, 0, 1), rest, 0.5f, set));
    _blinkTween = blink.SetLoops(-1).SetEase(Engine::Ease::Linear).SetLink(*this);
}

void BlockBomb::StopBlinking() {
    _isBlinking = false;
    _blinkTween.Kill();
    // Starts from the colour the label has now, so a blink cut off halfway fades back without a
    // jump.
    if (_text.setColor && _text.color)
        _blinkTween =
            Engine::Tweens::To<glm::vec4>(_text.color, _text.setColor, _defaultTimeTextColor, 0.5f).SetLink(*this);
}

void BlockBomb::ExecScaling() {
    _isScaling = true;
    _scaleTween.Kill();
    if (!_text.setScale)
        return;
    auto set = _text.setScale;
    // One pulse lasts 0.2 + 0.2 = 0.4 seconds, so it is over before the next whole second.
    Engine::Sequence pulse = Engine::Tweens::CreateSequence();
    pulse.Append(Engine::Tweens::Value(1.0f, 1.2f, 0.2f, set));
    pulse.Append(Engine::Tweens::Value(1.2f, 1.0f, 0.2f, set));
    _scaleTween = pulse.SetEase(Engine::Ease::InOutQuad).SetLink(*this);
}

void BlockBomb::StopScaling() {
    _isScaling = false;
    _scaleTween.Kill();
    if (_text.setScale && _text.scale)
        _scaleTween = Engine::Tweens::To<float>(_text.scale, _text.setScale, 1.0f, 0.2f).SetLink(*this);
}

void BlockBomb::PlayExplosion() {
    if (Engine::GameObject* explosion = Child("Explosion"))
        explosion->SetActive(true);
    if (Engine::GameObject* body = Child("Bomb"))
        body->SetActive(false);
}

// Only the children are switched; the stored time and the tweens stay as they are.
void BlockBomb::RespawnBomb() {
    if (Engine::GameObject* explosion = Child("Explosion"))
        explosion->SetActive(false);
    if (Engine::GameObject* body = Child("Bomb"))
        body->SetActive(true);
}

} // namespace Game
