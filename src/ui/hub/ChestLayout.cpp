/*
 * Builds the chest as a tree of named nodes under one stage: glow, box with base and lid, coins,
 * then the amount pill. Those names are the paths by which the shared controller reaches the
 * parts, so renaming or re-nesting a node here must be matched there. The returned references let
 * the dialog hang its buttons on the stage, play states and write the amount.
 */
#include "ui/hub/ChestLayout.h"

#include "engine/canvas/Image.h"
#include "ui/hub/ChestAnimations.h"

namespace Game::UI::Layout {

namespace {

constexpr glm::vec2 BoxSize{410, 273};
constexpr glm::vec2 LidSize{410, 188};

// None of these pictures takes raycasts, so the art cannot catch a press meant for a button.
Engine::Image& Drawing(Engine::GameObject& parent, const std::string& name, const char* file, Place place) {
    Engine::GameObject& object = Node(parent, name, place);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite(file));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

ChestParts Chest(Engine::GameObject& parent, Place stagePlace, glm::vec2 chestAt) {
    using namespace ChestAnimations;
    Engine::GameObject& stage = Node(parent, "Stage", stagePlace);
    Engine::GameObject& chest = Node(stage, "Chest", Center({BoxSize.x, BoxSize.y + 200}, chestAt));
    Drawing(chest, "Glow", "Chest/ChestGlow.svg", Center({520, 520}, {0, 60}));
    Engine::GameObject& box = Node(chest, "Box", Center(BoxSize + glm::vec2(0, 140)));
    // With y upwards, the base spans -186.5 to 86.5 and the lid 26 to 214, so the closed lid
    // overlaps the base by about 60 units.
    Drawing(box, "Base", "Chest/ChestBase.svg", Center(BoxSize, BaseRest));
    Drawing(box, "Lid", "Chest/ChestLid.svg", Center(LidSize, LidRest));
    // The coins wait, hidden, in the chest and rise out of it in front of the lid when it opens.
    Engine::GameObject& coins = Node(chest, "Coins", Center({360, 220}, CoinsRest));
    // Each vec3 packs x, y and the side of a square icon: the last coin is 150 wide, centred 34
    // above the middle.
    for (const glm::vec3 coin : {glm::vec3(-100, -14, 120), glm::vec3(100, -14, 120), glm::vec3(0, 34, 150)})
        IconImage(coins, Icon::Coin, Center(glm::vec2(coin.z), {coin.x, coin.y}));

    // The pill's top lies 270 - 60 = 210 below the chest's middle, just clear of the base's lower
    // edge at 186.5.
    Engine::Image& pill =
        Panel(stage, "Amount", Center({320, 120}, chestAt + glm::vec2(0, -270)), Theme::Color(Theme::Palette::Well));
    pill.SetRaycastTarget(false);
    Engine::GameObject& amount = Row(pill.GameObject(), "Row", Center({300, 110}), 16);
    IconImage(amount, Icon::Coin, Center({80, 80}));
    Engine::Label& text =
        Text(amount, "Coins",
             {.place = Center({180, 96}), .size = Theme::Type::Title, .align = Engine::TextAlign::Left, .wrap = false});

    // The animator finds the chest's parts and the dialog's buttons by path from the stage.
    auto& animator = stage.AddComponent<Engine::Animator>();
    // The qualifier is needed: plain Chest would find this layout function before the
    // controller's.
    animator.SetController(ChestAnimations::Chest());
    // Unscaled time keeps the states in step with ChestSteps::Open, which waits in real time.
    animator.SetUnscaledTime(true);
    return {stage, animator, text};
}

} // namespace Game::UI::Layout
