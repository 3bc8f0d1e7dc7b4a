#pragma once
// UIBannerStrip: the desktop ad network's banner, a pale strip along the bottom of the screen. It is visible exactly
// while the stand-in's banner is shown, tinted by the background colour the game gave it, and like a real banner
// it takes the pointers that land on it. It starts hidden, so a banner nobody shows never appears.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Image.h"
#include "ui/standins/StandInOrder.h"

#include <array>

namespace Game::UI {

class UIBannerStrip : public SingletonComponent<UIBannerStrip> {
public:
    static constexpr const char* ScreenName = "UIBannerStrip";
    static constexpr int ScreenOrder = StandInOrder::Banner;

    struct Layout {
        Engine::Ref<Engine::Image> strip;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIBannerStrip(const Layout& layout) : _strip(layout.strip) {}

    bool IsShown() const { return _strip->GameObject().ActiveSelf(); }

protected:
    void Awake() override;

private:
    void Follow(bool visible, std::array<float, 4> background);

    Engine::Ref<Engine::Image> _strip;
    glm::vec4 _paper{1};
};

} // namespace Game::UI
