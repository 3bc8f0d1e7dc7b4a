/*
 * Assembles themed UI objects from a few base steps: Node creates and places an object, Fill
 * stretches one over its parent, and Rounded, Text and IconImage put the visible parts on them.
 * The larger builders, such as Dialog, Button and List, nest these and return references to the
 * pieces a screen goes on to use. Sizes are read while building, so derived measures such as
 * corner scales and label widths do not follow a later resize. Creation order matters too, because
 * later siblings lie over earlier ones.
 */
#include "ui/Layout.h"

#include "data/localization/TextMeshLocalizer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Layers.h"
#include "ui/Animations.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <algorithm>

namespace Game::UI::Layout {

namespace {

namespace Palette = Theme::Palette;
namespace Metric = Theme::Metric;

// The rounded rectangle every face, lip and panel is sliced from: 96 units with corners of 40.
constexpr glm::vec4 RoundBorder{44};
// Below this size Rounded scales the corners down in proportion; from here up they keep their full
// size.
constexpr float RoundNaturalHeight = 110;
// The card keeps its soft shadow in the lower border.
constexpr glm::vec4 CardBorder{44, 48, 44, 44};
// Cards are large; their corners are drawn rounder than the drawing's own.
constexpr float CardCornerScale = 1.4f;
// The close button's inset from the card's top-right corner, and the clear gap a title keeps from it.
constexpr float CloseInset = 28;
constexpr float TitleGap = 32;

const char* FaceHex(ButtonColor color) {
    switch (color) {
    case ButtonColor::Green:
        return Palette::Go;
    case ButtonColor::Blue:
        return Palette::Info;
    case ButtonColor::Orange:
        return Palette::Orange;
    case ButtonColor::Purple:
        return Palette::Special;
    case ButtonColor::Red:
        return Palette::Warn;
    }
    // Reached only by a value outside the enumeration, which then looks like Green.
    return Palette::Go;
}

// The result is dereferenced unchecked, so the object must already have a RectTransform. Objects
// made by Node, Fill and Screen do.
Engine::RectTransform& RectOf(Engine::GameObject& object) { return *object.GetComponent<Engine::RectTransform>(); }

// A rounded shape of the theme; corners shrink with shapes lower than the drawing so a pill stays a pill.
Engine::Image& Rounded(Engine::GameObject& object, glm::vec4 color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Round.svg", RoundBorder));
    image.SetType(Engine::ImageType::Sliced);
    // The size must be set before this call. The shorter side decides: 55 units gives a scale of
    // 0.5, while 110 or more gives 1. A size of zero also gives 1, which avoids corners scaled to
    // nothing.
    const glm::vec2 size = RectOf(object).SizeDelta();
    const float low = std::min(size.x, size.y);
    image.SetBorderScale(low > 0 && low < RoundNaturalHeight ? low / RoundNaturalHeight : 1.0f);
    image.SetColor(color);
    return image;
}

Engine::TextStyle Style(float size, bool wrap, Engine::TextAlign align) {
    Engine::TextStyle style;
    style.size = size;
    // Text may shrink to fit, but never below this share of its asked size.
    style.minSize = size * Theme::Type::MinShare;
    style.shrinkToFit = true;
    style.wrap = wrap;
    style.align = align;
    return style;
}

// Button hands these tints to the button whose target graphic is the lip. Highlight and selection
// leave the colour as it is, since touch screens have no use for a hover look; pressed darkens
// slightly and disabled clearly.
Engine::ColorBlock ButtonColors() {
    Engine::ColorBlock colors;
    colors.highlighted = glm::vec4(1);
    colors.selected = glm::vec4(1);
    colors.pressed = {0.93f, 0.93f, 0.93f, 1};
    colors.disabled = {0.72f, 0.72f, 0.74f, 1};
    colors.fadeDuration = 0.08f;
    return colors;
}

Engine::GameObject& Linear(Engine::GameObject& parent, const std::string& name, Place place, float spacing,
                           Engine::LayoutAxis axis) {
    Engine::GameObject& object = Node(parent, name, place);
    // The two branches create different types, so one is cast to the common base to give the
    // expression a single reference type.
    auto& group = axis == Engine::LayoutAxis::Horizontal
                      ? static_cast<Engine::LinearLayoutGroup&>(object.AddComponent<Engine::HorizontalLayoutGroup>())
                      : object.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetAlignment({0.5f, 0.5f});
    return object;
}

} // namespace

// Both colours come from the same palette entry, so changing it moves face and lip together.
ButtonLook Look(ButtonColor color) { return {Theme::Color(FaceHex(color)), Theme::Lip(FaceHex(color))}; }

Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, Place place) {
    Engine::GameObject& object = parent.Scene().CreateObject(name, &parent.Transform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the object's real size. With the pivot
    // at the same fraction, Top({200, 100}, {0, -10}) puts the top edge 10 units below the
    // parent's top edge.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.at);
    return object;
}

Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& object = Node(parent, name, {});
    // Replaces the default 100 by 100 placement that Node has just given.
    RectOf(object).Stretch();
    return object;
}

Engine::GameObject& Screen(Engine::Scene& scene, const std::string& name, int sortingOrder, Engine::Transform* parent) {
    // Created directly rather than through Node, because a screen may have no parent and takes the
    // canvas reference size.
    Engine::GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Engine::RectTransform>().SetSizeDelta(Engine::Canvas::ReferenceSize);
    object.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

// The tree is "Dialog" with the animator, then "Panel", then "Dim" and "Card", with the title on
// the card. The animator must stay above "Panel": its clips deactivate the panel, and an animator
// switched off with it could not open the dialog again.
DialogParts Dialog(Engine::GameObject& screen, glm::vec2 cardSize, const std::string& titleKey) {
    Engine::GameObject& root = Fill(screen, "Dialog");
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(Animations::Dialog());
    // Dialogs open over a paused game too.
    animator.SetUnscaledTime(true);
    auto& dialog = root.AddComponent<UISimpleDialog>();

    // The names of this object and of the card come from the constants the clips use for their
    // paths; a different name would leave the curves without a target. The group lets the panel's
    // alpha fade dim and card as one.
    Engine::GameObject& panel = Fill(root, Animations::DialogPanel);
    panel.AddComponent<Engine::CanvasGroup>();
    // The dim takes every pointer, so nothing behind an open dialog can be pressed or dragged.
    Fill(panel, "Dim").AddComponent<Engine::Image>().SetColor(Theme::Dim());

    Engine::GameObject& card = Node(panel, Animations::DialogCard, Center(cardSize));
    auto& cardImage = card.AddComponent<Engine::Image>();
    cardImage.SetSprite(ThemeSprite("Card.svg", CardBorder));
    cardImage.SetType(Engine::ImageType::Sliced);
    cardImage.SetBorderScale(CardCornerScale);
    // Clear of the close button's place on both sides, so a long title shrinks, stays centred and never crowds it.
    const float titleWidth = cardSize.x - 2 * (CloseInset + Metric::TouchTarget + TitleGap);
    Engine::Label& title = Text(card, "Title",
                                {.place = Top({titleWidth, 120}, {0, -Metric::CardPadding + 6}),
                                 .key = titleKey,
                                 .size = Theme::Type::Title,
                                 .wrap = false});
    // Must come after the panel and card exist. Evaluating at time 0 applies the default "Hidden"
    // state, so the dialog is not visible before its first show.
    animator.Advance(0);
    return {dialog, card, title};
}

// The place covers face and lip together. Both are as wide as the place and shorter than it by the
// lip height, one aligned to the top and one to the bottom, so only a strip of lip shows under the
// face. Icon and label sit in a row on the face and therefore move with it.
ButtonParts Button(Engine::GameObject& parent, const std::string& name, const ButtonOptions& options) {
    Engine::GameObject& root = Node(parent, name, options.place);
    const glm::vec2 size = options.place.size;
    const glm::vec2 faceSize = {size.x, size.y - Metric::Lip};
    const ButtonLook look = Look(options.color);

    Engine::Image& lip = Rounded(Node(root, "Lip", Bottom(faceSize)), look.lip);
    Engine::GameObject& face = Node(root, "Face", Top(faceSize));
    Engine::Image& faceImage = Rounded(face, look.face);
    // Face, gloss and icon let pointers through; the lip behind them stays a target, and it does
    // not move when the face sinks.
    faceImage.SetRaycastTarget(false);
    // The gloss is inset 18 units on each side and takes 30% of the face height, at most 44: a
    // face of 120 gets 36.
    Rounded(Node(face, "Gloss", Top({size.x - 36, std::min(44.0f, faceSize.y * 0.3f)}, {0, -10})), {1, 1, 1, 0.2f})
        .SetRaycastTarget(false);

    // The spacing of 28 appears again in the label width below; the two must change together.
    Engine::GameObject& content = Row(face, "Content", Center({size.x - 48, faceSize.y - 16}), 28);
    Engine::Image* icon = nullptr;
    if (options.icon) {
        // A face 150 high gets an icon of 87; from about 190 up the icon stays at 110.
        const float side = std::min(faceSize.y * 0.58f, 110.0f);
        icon = &IconImage(content, *options.icon, Center({side, side}));
    }
    Engine::Label* label = nullptr;
    if (options.label) {
        // Takes off a margin of 80 and, with an icon, its width and the row gap. A button 620 wide
        // with an icon of 87 leaves 620 - 80 - 115 = 425 for the label.
        const float width = size.x - 80 - (icon ? icon->Rect().SizeDelta().x + 28 : 0);
        label = &Text(content, "Label",
                      {.place = Center({width, faceSize.y - 24}),
                       .key = options.textKey,
                       .size = options.textSize,
                       .color = Palette::White,
                       .wrap = false});
        // A shadow in the lip's colour gives the white label the button's own depth.
        label->SetShadow(Engine::TextShadow{{0, -5}, look.lip});
    }

    auto& button = root.AddComponent<UIAppButton>();
    button.SetTargetGraphic(&lip);
    button.SetColors(ButtonColors());
    button.SetSinkingFace(RectOf(face), Metric::Lip);
    return {button, face, faceImage, lip, label, icon};
}

UIAppButton& CloseButton(Engine::GameObject& card) {
    // The lip height is added to the place because Button takes it off again, which leaves a
    // square face. Dialog reserves room for the title from the same inset and touch size.
    const float side = Metric::TouchTarget;
    return Button(card, "Close",
                  {.place = TopRight({side, side + Metric::Lip}, {-CloseInset, -CloseInset}),
                   .color = ButtonColor::Red,
                   .icon = Icon::Close,
                   .label = false})
        .button;
}

Engine::Label& Text(Engine::GameObject& parent, const std::string& name, const TextOptions& options) {
    Engine::GameObject& object = Node(parent, name, options.place);
    auto& label = object.AddComponent<Engine::Label>();
    label.SetStyle(Style(options.size, options.wrap, options.align));
    label.SetColor(Theme::Color(options.color));
    // Without a key no localizer is attached, so nothing set up here writes over text the
    // behaviour supplies.
    if (!options.key.empty())
        object.AddComponent<VerdiloxTeamQuil::TextMeshLocalizer>(options.key);
    return label;
}

Engine::Image& IconImage(Engine::GameObject& parent, Icon icon, Place place) {
    // The object is named after the drawing, as "Close.svg", so the same icon twice under one
    // parent gives two objects of the same name.
    auto& image = Node(parent, std::string(IconFile(icon)), place).AddComponent<Engine::Image>();
    image.SetSprite(IconSprite(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Image& Spinner(Engine::GameObject& parent, Place place, glm::vec4 color) {
    Engine::Image& image = IconImage(parent, Icon::Spinner, place);
    image.SetColor(color);
    // The spin controller's default state is the looping one, so no trigger is needed to start it.
    image.GameObject().AddComponent<Engine::Animator>().SetController(Animations::Spin());
    return image;
}

Engine::Image& Disc(Engine::GameObject& parent, const std::string& name, Place place, glm::vec4 color) {
    auto& image = Node(parent, name, place).AddComponent<Engine::Image>();
    // No border and no preserved aspect are set, so the place should be square for the disc to
    // stay round.
    image.SetSprite(ThemeSprite("Disc.svg"));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Image& Panel(Engine::GameObject& parent, const std::string& name, Place place, glm::vec4 color) {
    // Unlike Disc, this leaves the image's pointer setting alone; call SetRaycastTarget(false) on
    // the result where the panel must not catch presses.
    return Rounded(Node(parent, name, place), color);
}

Engine::GameObject& Row(Engine::GameObject& parent, const std::string& name, Place place, float spacing) {
    return Linear(parent, name, place, spacing, Engine::LayoutAxis::Horizontal);
}

Engine::GameObject& Column(Engine::GameObject& parent, const std::string& name, Place place, float spacing) {
    return Linear(parent, name, place, spacing, Engine::LayoutAxis::Vertical);
}

Engine::GameObject& List(Engine::GameObject& parent, const std::string& name, Place place, float spacing) {
    Engine::GameObject& viewport = Node(parent, name, place);
    viewport.AddComponent<Engine::RectMask>();
    // A clear graphic over the viewport, so a drag between rows still scrolls.
    viewport.AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetAxes(false, true);

    // Hung from the top with its pivot there, so added rows extend the content downwards and the
    // first row stays in place.
    Engine::GameObject& content = Node(viewport, "Content", Top({0, place.size.y}));
    auto& rect = RectOf(content);
    // Anchoring to both top corners makes the width of 0 mean no difference from the viewport, so
    // the content is as wide as the viewport.
    rect.SetAnchors({0, 1}, {1, 1});
    auto& group = content.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetAlignment({0.5f, 0});
    // The content's height follows its rows from here on, replacing the starting height; the
    // scroll range depends on it.
    group.SetFitContent(true);
    scroll.SetContent(&rect);
    return content;
}

Engine::Image& HitArea(Engine::GameObject& object) {
    // Each axis is raised on its own, so a wide but low object keeps its width and only gains
    // height. The object needs a fixed size, because under stretched anchors the size delta is not
    // its real size.
    const glm::vec2 size = glm::max(RectOf(object).SizeDelta(), glm::vec2(Metric::TouchTarget));
    auto& image = Node(object, "Hit area", Center(size)).AddComponent<Engine::Image>();
    image.SetColor(glm::vec4(0));
    return image;
}

// Call this once the subtree is complete, since objects added later keep their own layer and
// pointer targets. It also turns off hit areas and buttons below the root.
void PassPointers(Engine::GameObject& root) {
    const int layer = Engine::Layers::NameToLayer("IgnorePointerOver");
    root.SetLayer(layer);
    // The argument includes inactive objects, so parts that are hidden now do not start catching
    // pointers when shown.
    for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
    for (Engine::Transform* child : root.Transform().Children())
        PassPointers(child->GameObject());
}

} // namespace Game::UI::Layout
