// The banner: a pale strip across the bottom with one soft word in it.
#include "ui/standins/UIBannerStrip.h"

#include "engine/canvas/Canvas.h"
#include "ui/Layout.h"

namespace Game::UI {

UIBannerStrip::Layout UIBannerStrip::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    Engine::GameObject& strip = Node(screen, "Strip", Bottom({Engine::Canvas::ReferenceSize.x, 150}));
    Engine::Image& image = strip.AddComponent<Engine::Image>();
    // Halfway between the plot and the well: the look's pale strip.
    image.SetColor(glm::mix(Theme::Color(Palette::Plot), Theme::Color(Palette::Well), 0.5f));
    Text(strip, "Text",
         {.place = Center({900, 80}),
          .key = "STANDIN_BANNER",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .wrap = false});
    return {&image};
}

} // namespace Game::UI
