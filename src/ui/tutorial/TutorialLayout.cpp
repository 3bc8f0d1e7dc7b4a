// Message boxes come in four looks: the cream card with ink text, and ink, green and blue panels with white text.
// The hand is the game's pointing glove, drawn so its fingertip is at the finger object's position.
#include "ui/tutorial/TutorialLayout.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/Icons.h"
#include "ui/tutorial/TutorialAnimations.h"

namespace Game::UI::TutorialLayout {

namespace {

namespace Palette = Theme::Palette;

// The ratio of the tip fractions to this size puts the fingertip at about (46, 183) units from the
// lower-left corner.
constexpr glm::vec2 HandSize{150, 188};
// The fingertip in the hand drawing, as fractions from its lower-left corner.
constexpr glm::vec2 Tip{0.305f, 0.975f};
constexpr float RippleSide = 130;
constexpr float Padding = 44;

Engine::Image& CardFrame(Engine::GameObject& box) {
    auto& image = Layout::Fill(box, "Card").AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Card.svg", {44, 48, 44, 44}));
    image.SetType(Engine::ImageType::Sliced);
    return image;
}

Engine::Image& PanelFrame(Engine::GameObject& box, const std::string& name, const char* color) {
    Engine::Image& image = Layout::Panel(box, name, {}, Theme::Color(color));
    // The panel is made with an empty place, so it is stretched here to cover the box like the
    // card frame does.
    image.GetComponent<Engine::RectTransform>()->Stretch();
    return image;
}

} // namespace

MessageParts MessageBox(Engine::GameObject& parent, const std::string& name, Layout::Place place) {
    Engine::GameObject& root = Layout::Node(parent, name, place);
    // The animator sits on the root because its controller switches the box itself inactive.
    auto& animator = root.AddComponent<Engine::Animator>();
    Engine::GameObject& box = Layout::Fill(root, TutorialAnimations::MessageBox);
    box.AddComponent<Engine::CanvasGroup>();
    // All four frames start active on top of each other; TutorialStyle::Apply must run to leave
    // just one showing.
    std::vector<Engine::Ref<Engine::GameObject>> frames = {
        &CardFrame(box).GameObject(), &PanelFrame(box, "Ink", Palette::Ink).GameObject(),
        &PanelFrame(box, "Go", Palette::Go).GameObject(), &PanelFrame(box, "Info", Palette::Info).GameObject()};
    // Entry k is the text colour for frame k. Both lists have four entries, so Apply's separate
    // wrapping picks the same index in each: a value of 5 gives frame 1 and colour 1.
    std::vector<glm::vec4> colors = {Theme::Color(Palette::Ink), Theme::Color(Palette::White),
                                     Theme::Color(Palette::White), Theme::Color(Palette::White)};
    animator.SetController(TutorialAnimations::Message());
    // Enters "Hidden" at once, so the box is inactive from the moment it is built.
    animator.Advance(0);
    return {root, animator, box, {std::move(frames), std::move(colors)}};
}

Engine::Label& Message(const MessageParts& parts, const std::string& name, const std::string& key) {
    // The text area comes from the root's own size, so the place given to MessageBox must carry
    // one: 920 by 210 leaves 832 by 122 after padding both sides.
    const glm::vec2 size = parts.root.GetComponent<Engine::RectTransform>()->SizeDelta();
    return Layout::Text(parts.box, name, {.place = Layout::Center(size - 2 * Padding), .key = key});
}

Engine::GameObject& Finger(Engine::GameObject& parent, Layout::Place place) {
    Engine::GameObject& finger = Layout::Node(parent, "Finger", place);
    // A zero-size node at the fingertip: moving or fading it carries ripple and hand along, and
    // its canvas group supplies the alpha for both.
    Engine::GameObject& motion = Layout::Node(finger, TutorialAnimations::Motion, Layout::Center(glm::vec2(0)));
    motion.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& ripple = Layout::Node(motion, "Ripple", Layout::Center(glm::vec2(RippleSide)));
    // The ring needs its own group because it fades within each press while the hand stays
    // visible.
    ripple.AddComponent<Engine::CanvasGroup>();
    ripple.AddComponent<Engine::Image>().SetSprite(ThemeSprite("Tutorial/Ring.svg"));
    Engine::GameObject& hand = Layout::Node(motion, "Hand", Layout::Center(HandSize));
    // The pivot makes the tip the fixed point of the press scaling, so the hand shrinks towards
    // the fingertip without sliding off the target.
    hand.GetComponent<Engine::RectTransform>()->SetPivot(Tip);
    auto& image = hand.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Tutorial/Finger.svg"));
    image.SetPreserveAspect(true);
    auto& animator = finger.AddComponent<Engine::Animator>();
    // The default offset is zero, so "Move" presses without dragging until a controller made with
    // a real offset is set.
    animator.SetController(TutorialAnimations::Finger());
    animator.Advance(0);
    Layout::PassPointers(finger);
    return finger;
}

} // namespace Game::UI::TutorialLayout
