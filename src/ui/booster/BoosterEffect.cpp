/*
 * Builds a booster effect in two halves that meet through object names. Controller makes the state
 * machine, whose clips address parts by names such as "Overlay"; Build creates the objects with
 * those names and puts the animator on the screen object above them. Renaming or moving a part
 * therefore also means changing the clips that animate it.
 */
#include "ui/booster/BoosterEffect.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/AnimationKeys.h"

namespace Game::UI::BoosterEffect {

using AnimationKeys::Key;
using Engine::AnimatedProperty;
namespace Palette = Theme::Palette;

std::shared_ptr<const Engine::AnimatorController> Controller(Engine::AnimationClip show, bool bHoldUntilHidden) {
    Engine::AnimatorLayer layer;
    layer.defaultState = "Idle";
    // A clip of no length with one key is enough here: it sets the overlay's active flag to 0, and
    // the state holds it there.
    layer.states = {{"Idle", std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
                                 "Idle", 0, false, {{"Overlay", AnimatedProperty::Active, {Key(0, 0)}}}})},
                    {"Show", std::make_shared<Engine::AnimationClip>(std::move(show))}};
    // The transition leaves "Show" at 1.0, the end of the clip. A held effect has no such way out,
    // so its owner must send it back to "Idle".
    if (!bHoldUntilHidden)
        layer.transitions = {{"Show", "Idle", std::nullopt, 1.0f}};
    return AnimationKeys::Controller(std::move(layer));
}

Engine::Animator& Build(Engine::GameObject& screen, const Style& style,
                        std::shared_ptr<const Engine::AnimatorController> controller) {
    using namespace Layout;
    const ButtonLook colors = Look(style.color);
    Engine::GameObject& overlay = Fill(screen, "Overlay");
    overlay.AddComponent<Engine::CanvasGroup>();
    Fill(overlay, "Wash").AddComponent<Engine::Image>().SetColor(colors.face * glm::vec4(1, 1, 1, 0.28f));

    Engine::GameObject& tile = Node(overlay, "Tile", Center({420, 420}, {0, 160}));
    // The multiplication leaves the card colour alone and scales its alpha to 0.92. The disc's
    // radius of 300 just takes in the corners of the 420 face, which lie about 297 from the
    // centre.
    Disc(tile, "Halo", Center({600, 600}), Theme::Color(Palette::Card) * glm::vec4(1, 1, 1, 0.92f));
    Panel(tile, "Lip", Center({420, 420}, {0, -Theme::Metric::Lip}), colors.lip);
    Engine::Image& face = Panel(tile, "Face", Center({420, 420}), colors.face);
    Panel(face.GameObject(), "Gloss", Top({372, 76}, {0, -18}), {1, 1, 1, 0.2f});
    Engine::GameObject& icon = Node(face.GameObject(), "Icon", Center({260, 260}));
    IconImage(icon, style.icon, Center({260, 260}));

    // Above the halo the caption lies over the board; under it, it would cover the tray's top row.
    Engine::GameObject& caption = Node(overlay, "Caption", Center({900, 160}, {0, 550}));
    caption.AddComponent<Engine::CanvasGroup>();
    // The lip's lower edge is at 550 - 8 - 70 = 472, just clear of the halo's top at 160 + 300 =
    // 460.
    Panel(caption, "Lip", Center({760, 140}, {0, -8}), colors.lip);
    Panel(caption, "Face", Center({760, 140}, {0, 4}), colors.face);
    Text(caption, "Text",
         {.place = Center({700, 120}, {0, 4}),
          .key = style.captionKey,
          .size = Theme::Type::Title,
          .color = Palette::White,
          .wrap = false});
    PassPointers(screen);

    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(std::move(controller));
    // Applies "Idle" at once with no time passing, so the overlay is already off when Build
    // returns and does not flash up.
    animator.Advance(0);
    return animator;
}

} // namespace Game::UI::BoosterEffect
