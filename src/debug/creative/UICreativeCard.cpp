#include "debug/creative/UICreativeCard.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/integration/SDKParameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Dev {

bool UICreativeCard::Differs(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) >= tolerance;
}

void UICreativeCard::Start() {
    _parts.canvas->SetActive(false);
    if (_parts.kind == Kind::EndCard)
        BlurScale = 0;
}

void UICreativeCard::Update() {
    const float step = Engine::Time::DeltaTime() / FadeSeconds;
    BlurScale = std::clamp(BlurScale + (_shown ? step : -step), 0.0f, 1.0f);
    _parts.card->SetAlpha(BlurScale);
    ApplyBlur();
    const Engine::Key showKey = _parts.kind == Kind::EndCard ? Engine::Key::Space : Engine::Key::F;
    if (Engine::Input::GetKey(showKey))
        Show();
    if (Engine::Input::GetKey(Engine::Key::Back))
        Hide();
}

void UICreativeCard::ApplyBlur() {
    if (!Differs(BlurScale, _blurScale))
        return;
    _blurScale = BlurScale;
    _parts.backdrop->SetColor({0, 0, 0, BackdropAlpha * _blurScale});
}

// The fail card is shown as the end card is: a card whose canvas stayed off could never be seen.
void UICreativeCard::Show() {
    if (_parts.appNameText)
        _parts.appNameText->SetText(VerdiloxTeamQuil::Integration::SDKParameter::ApplicationName());
    _parts.canvas->SetActive(true);
    _shown = true;
}

// The card fades away; its canvas stays on.
void UICreativeCard::Hide() { _shown = false; }

} // namespace Game::Dev
