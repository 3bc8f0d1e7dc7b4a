// The review dialog: a question, a row of five big stars, rate now in green and no thanks in blue below.
#include "ui/hub/UIReviewDialog.h"

#include "engine/canvas/Image.h"
#include "ui/Layout.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

namespace {
// Five stars and four gaps of 16 take 5 * 140 + 64 = 764 of the row's 800 units; a sixth would not
// fit.
constexpr int Stars = 5;
constexpr float StarSide = 140;

// Builds one star as a button with two drawings over the same area, lit and unlit, for ReviewStar
// to switch between.
ReviewStar& Star(Engine::GameObject& row, int index) {
    using namespace Layout;
    Engine::GameObject& star = Node(row, "Star" + std::to_string(index), Center({StarSide, StarSide}));
    // A clear face to press: the star's drawing is what the player sees.
    auto& hitArea = star.AddComponent<Engine::Image>();
    hitArea.SetColor(glm::vec4(0));
    auto& button = star.AddComponent<UIAppButton>();
    button.SetTargetGraphic(&hitArea);
    // Both drawings ignore raycasts, so presses reach the clear image below whichever one is
    // showing.
    auto face = [&](const char* name, const char* file) -> Engine::GameObject& {
        Engine::GameObject& object = Fill(star, name);
        auto& image = object.AddComponent<Engine::Image>();
        image.SetSprite(ThemeSprite(file));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        return object;
    };
    Engine::GameObject& on = face("On", "StarOn.svg");
    Engine::GameObject& off = face("Off", "StarOff.svg");
    return star.AddComponent<ReviewStar>(on, off, button);
}
} // namespace

UIReviewDialog::Parts UIReviewDialog::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {900, 1000}, "REVIEW_TITLE");
    Text(dialog.card, "Message", {.place = Center({760, 140}, {0, 230}), .key = "REVIEW_MESSAGE"});
    Engine::GameObject& row = Row(dialog.card, "Stars", Center({800, StarSide}, {0, 50}), 16);
    std::vector<Engine::Ref<ReviewStar>> stars;
    stars.reserve(Stars);
    // UIReviewDialog uses the position in this list as the star's rank, so the stars must be added
    // from left to right.
    for (int i = 0; i < Stars; ++i)
        stars.emplace_back(&Star(row, i));
    // Reaches from 105 to 275 below the card's centre. No thanks starts 310 below it, which leaves
    // 35 between the two.
    const ButtonParts rate =
        Button(dialog.card, "RateNow", {.place = Center({620, 170}, {0, -190}), .textKey = "RATE_NOW"});
    const ButtonParts noThanks = Button(dialog.card, "NoThanks",
                                        {.place = Bottom({460, 130}, {0, 60}),
                                         .color = ButtonColor::Blue,
                                         .textKey = "NO_THANKS",
                                         .textSize = Theme::Type::Body});
    UIAppButton& close = CloseButton(dialog.card);
    // Filled by position, so the order must match Parts. The last three have the same type, and
    // the compiler would not notice a swap.
    return {&dialog.dialog, std::move(stars), &rate.button, &noThanks.button, &close};
}

} // namespace Game::UI
