#pragma once
// Layout: the builders every screen's layout is written with. Each makes one themed piece under a parent and returns
// what the behaviour needs of it. A screen's layout is a short sequence of these calls; no screen sets colours,
// sprites or fonts of its own. Sizes and positions are canvas units on the 1080 by 1920 reference.
// Texts are localization keys (upper snake case), filled in as the label is created; numbers and names the
// behaviour writes later start empty.
// Misuse: building under an object that has no RectTransform (every UI object needs one; Screen makes the root).
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/Icons.h"
#include "ui/Theme.h"

#include <optional>
#include <string>

namespace Game::UI {
class UIAppButton;
class UISimpleDialog;
} // namespace Game::UI

namespace Game::UI::Layout {

// Where an object sits: its size, and its offset from an anchor point of the parent (fractions, 0.5 the centre).
// The object's own pivot is at the same fraction, so Top() hangs from the top edge and Bottom() stands on the floor.
struct Place {
    glm::vec2 size{100};
    glm::vec2 at{0};
    glm::vec2 anchor{0.5f};
};
inline Place Center(glm::vec2 size, glm::vec2 at = glm::vec2(0)) { return {size, at, {0.5f, 0.5f}}; }
inline Place Top(glm::vec2 size, glm::vec2 at = glm::vec2(0)) { return {size, at, {0.5f, 1}}; }
inline Place Bottom(glm::vec2 size, glm::vec2 at = glm::vec2(0)) { return {size, at, {0.5f, 0}}; }
inline Place TopLeft(glm::vec2 size, glm::vec2 at = glm::vec2(0)) { return {size, at, {0, 1}}; }
inline Place TopRight(glm::vec2 size, glm::vec2 at = glm::vec2(0)) { return {size, at, {1, 1}}; }

// A bare UI object.
Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, Place place);
// A UI object over the whole of its parent.
Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name);

// A screen's root: its own 1080 by 1920 canvas at a sorting order (ui/SortingOrder.h).
Engine::GameObject& Screen(Engine::Scene& scene, const std::string& name, int sortingOrder,
                           Engine::Transform* parent = nullptr);

// A modal dialog: a dim over the whole screen that takes every pointer, and a cream card with a title. The dialog
// starts hidden; the card holds the content.
struct DialogParts {
    UISimpleDialog& dialog;
    Engine::GameObject& card;
    Engine::Label& title;
};
DialogParts Dialog(Engine::GameObject& screen, glm::vec2 cardSize, const std::string& titleKey);

enum class ButtonColor { Green, Blue, Orange, Purple, Red };
// The two colours of a button: its face and the darker lip under it.
struct ButtonLook {
    glm::vec4 face{1};
    glm::vec4 lip{1};
};
ButtonLook Look(ButtonColor color);
struct ButtonOptions {
    Place place{{620, Theme::Metric::ButtonHeight}};
    ButtonColor color = ButtonColor::Green;
    std::string textKey{};      // empty: no label, or one the behaviour fills
    std::optional<Icon> icon{}; // drawn before the label
    bool label = true;          // false: an icon alone
    float textSize = Theme::Type::Button;
};
struct ButtonParts {
    UIAppButton& button;
    Engine::GameObject& face; // what sinks; extra content goes here
    Engine::Image& faceImage;
    Engine::Image& lipImage;
    Engine::Label* label; // none when the options asks for no label
    Engine::Image* icon;  // none without an icon
};
// A chunky button: a coloured face on a darker lip, a soft gloss along its top, icon and label centred on the face.
ButtonParts Button(Engine::GameObject& parent, const std::string& name, const ButtonOptions& options);
// The round close button that sits on a card's top-right corner.
UIAppButton& CloseButton(Engine::GameObject& card);

struct TextOptions {
    Place place{};
    std::string key{}; // empty: the behaviour writes the text
    float size = Theme::Type::Body;
    const char* color = Theme::Palette::Ink;
    Engine::TextAlign align = Engine::TextAlign::Center;
    bool wrap = true; // false: one line, shrinking to fit
};
Engine::Label& Text(Engine::GameObject& parent, const std::string& name, const TextOptions& options);

// An icon of the family, square unless the place says otherwise; it takes no pointers.
Engine::Image& IconImage(Engine::GameObject& parent, Icon icon, Place place);
// A waiting mark that turns while it is shown.
Engine::Image& Spinner(Engine::GameObject& parent, Place place, glm::vec4 color);
// A flat disc, as a halo behind an icon.
Engine::Image& Disc(Engine::GameObject& parent, const std::string& name, Place place, glm::vec4 color);
// A flat rounded panel (a well, a pill, a bar), in a colour of the palette.
Engine::Image& Panel(Engine::GameObject& parent, const std::string& name, Place place, glm::vec4 color);

// Children side by side or one above the other, centred, with the theme's spacing unless told otherwise.
Engine::GameObject& Row(Engine::GameObject& parent, const std::string& name, Place place,
                        float spacing = Theme::Metric::Spacing);
Engine::GameObject& Column(Engine::GameObject& parent, const std::string& name, Place place,
                           float spacing = Theme::Metric::Spacing);
// A vertical list in a clipped viewport that scrolls when its rows outgrow it; rows go under the returned content.
Engine::GameObject& List(Engine::GameObject& parent, const std::string& name, Place place,
                         float spacing = Theme::Metric::Spacing);

// A clear press target over the object, grown to the least touch size where the object is smaller.
Engine::Image& HitArea(Engine::GameObject& object);

// Puts the object and everything below it on the layer "IgnorePointerOver" with no pointer targets, for what lies
// over the board without stopping a drag (toasts, notices, tutorial hands).
void PassPointers(Engine::GameObject& root);

} // namespace Game::UI::Layout
