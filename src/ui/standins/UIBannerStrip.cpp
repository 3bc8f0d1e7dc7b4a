#include "ui/standins/UIBannerStrip.h"

#include "platform/desktop/StandIns.h"

namespace Game::UI {

void UIBannerStrip::Awake() {
    _paper = _strip->Color();
    auto& ads = Platform::Desktop::Current().Ads;
    ads.BannerChanged.Subscribe(*this,
                                [this](bool visible, std::array<float, 4> background) { Follow(visible, background); });
    Follow(ads.BannerVisible(), {1, 1, 1, 1});
}

void UIBannerStrip::Follow(bool visible, std::array<float, 4> background) {
    // The game's colour tints the theme's pale strip, so the white it asks for reads as the look's banner.
    _strip->SetColor(_paper * glm::vec4(background[0], background[1], background[2], background[3]));
    _strip->GameObject().SetActive(visible);
}

} // namespace Game::UI
