// The pattern chooser: a card at the foot of the screen, with no dim, so the room stays in sight and the prop can
// still be dragged and turned above it. Numbered swatches in a row between previous and next; confirm (or the
// rewarded-ad button for a locked pattern) below, storage beside it.
#include "ui/house/UIColorMode.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/Layout.h"
#include "ui/WidgetLayout.h"

#include <string>

namespace Game::UI {
namespace {

using namespace Layout;

constexpr glm::vec2 CardSize{1020, 640};
// Clear of the banner strip at the foot of the screen.
constexpr float CardLift = 170;
constexpr float Swatch = 110;
constexpr float SwatchSpacing = 22;

// The dialog's dim is made clear and let through: the house is the point of this screen.
void LetThrough(Engine::GameObject& card) {
    for (Engine::Transform* child : card.Transform().Parent()->Children())
        if (child->GameObject().Name() == "Dim") {
            auto* dim = child->GameObject().GetComponent<Engine::Image>();
            dim->SetColor(glm::vec4(0));
            dim->SetRaycastTarget(false);
        }
}

void StandOnFloor(Engine::GameObject& card) {
    auto* rect = card.GetComponent<Engine::RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, CardLift});
}

UIAppToggle& MakeSwatch(Engine::GameObject& row, int n) {
    Engine::GameObject& root = Node(row, "Pattern " + std::to_string(n), Center({Swatch, Swatch}));
    Engine::Image& back = Disc(root, "Back", Center({Swatch, Swatch}), Theme::Color(Theme::Palette::Well));
    Engine::GameObject& on = Fill(root, "On");
    Disc(on, "Ring", Center({Swatch, Swatch}), Theme::Color(Theme::Palette::Go)).SetRaycastTarget(false);
    Text(root, "Number", {.place = Center({Swatch, Swatch}), .size = Theme::Type::Counter, .wrap = false})
        .SetText(std::to_string(n));
    auto& toggle = root.AddComponent<UIAppToggle>();
    // The discs take no pointers; a clear target of finger size does.
    HitArea(root);
    toggle.SetTargetGraphic(&back);
    toggle.SetCheckmark(&on);
    return toggle;
}

} // namespace

UIColorMode::Parts UIColorMode::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, CardSize, "COLOR_MODE_TITLE");
    LetThrough(dialog.card);
    StandOnFloor(dialog.card);

    const float arrowSide = Theme::Metric::SmallButtonHeight;
    const ButtonParts left = Button(dialog.card, "Previous",
                                    {.place = Top({arrowSide, arrowSide}, {-(CardSize.x / 2 - 110), -170}),
                                     .color = ButtonColor::Blue,
                                     .icon = Icon::Play,
                                     .label = false});
    left.icon->GameObject().Transform().SetLocalEulerAngles({0, 0, 180});
    const ButtonParts right = Button(dialog.card, "Next",
                                     {.place = Top({arrowSide, arrowSide}, {CardSize.x / 2 - 110, -170}),
                                      .color = ButtonColor::Blue,
                                      .icon = Icon::Play,
                                      .label = false});
    Engine::GameObject& swatches =
        Row(dialog.card, "Patterns", Top({CardSize.x - 360, Swatch}, {0, -180}), SwatchSpacing);
    auto& group = swatches.AddComponent<Engine::ToggleGroup>();

    // The actions share a row, centred, so the confirm button stands alone in the middle when storage is not
    // offered.
    Engine::GameObject& actions =
        Row(dialog.card, "Actions",
            Bottom({CardSize.x - 120, Theme::Metric::ButtonHeight}, {0, Theme::Metric::CardPadding}));
    const glm::vec2 wide{540, Theme::Metric::ButtonHeight};
    const ButtonParts confirm = Button(actions, "Confirm", {.place = Center(wide), .textKey = "OK"});
    UIRewardButton& reward = Layout::RewardButton(
        actions, "Reward",
        {.place = Center(wide), .color = ButtonColor::Purple, .textKey = "COLOR_MODE_UNLOCK", .icon = Icon::Video});
    const ButtonParts buy = Button(actions, "Buy", {.place = Center(wide), .icon = Icon::Coin});
    buy.button.GameObject().SetActive(false);
    const ButtonParts storage = Button(actions, "Storage",
                                       {.place = Center({320, Theme::Metric::ButtonHeight}),
                                        .color = ButtonColor::Orange,
                                        .textKey = "ROOM_STORAGE",
                                        .textSize = Theme::Type::Body});
    return {.dialog = &dialog.dialog,
            .confirmButton = &confirm.button,
            .buyButton = &buy.button,
            .leftButton = &left.button,
            .rightButton = &right.button,
            .storageButton = &storage.button,
            .rewardButton = &reward,
            .buyCoinText = buy.label,
            .toggleGroup = &group,
            .makeToggle = [row = Engine::Ref<Engine::GameObject>(&swatches)](int n) -> UIAppToggle& {
                return MakeSwatch(*row, n);
            }};
}

} // namespace Game::UI
