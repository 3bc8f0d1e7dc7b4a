// The reward show: one icon per kind of reward with its amount below it, nine slots around the pop-out point, and
// the places of the counters the icons fly into. It lies over everything and takes no pointers.
#include "ui/result/UIRewardAnimation.h"

#include "ui/Layout.h"
#include "ui/RewardLook.h"

namespace Game::UI {

namespace {
constexpr float IconSide = 160;

// Slots 0 to 3 around the point (centre, left, right, below), 4 to 8 a row of five above it.
constexpr std::array<glm::vec2, UIRewardAnimation::SlotCount> SlotAt = {
    {{0, 0}, {-220, 0}, {220, 0}, {0, -250}, {-400, 250}, {-200, 250}, {0, 250}, {200, 250}, {400, 250}}};

// A white glyph sits on a disc of its kind's colour; coloured drawings stand alone.
UIRewardItem& RewardIcon(Engine::GameObject& group, Icon icon, const char* disc) {
    using namespace Layout;
    Engine::GameObject& root = Node(group, std::string(IconFile(icon)), Center({IconSide, IconSide}));
    if (disc) {
        auto& back = Node(root, "Disc", Center({IconSide, IconSide})).AddComponent<Engine::Image>();
        back.SetSprite(ThemeSprite("Disc.svg"));
        back.SetColor(Theme::Color(disc));
        back.SetRaycastTarget(false);
        IconImage(root, icon, Center({IconSide * 0.62f, IconSide * 0.62f}));
    } else {
        IconImage(root, icon, Center({IconSide, IconSide}));
    }
    auto amount = [&](const char* name) {
        Engine::GameObject& face = Fill(root, name);
        Engine::Label& text =
            Text(face, "Text",
                 {.place = Bottom({IconSide * 1.6f, 80}, {0, -74}), .size = Theme::Type::Counter, .wrap = false});
        return std::pair<Engine::GameObject&, Engine::Label&>{face, text};
    };
    auto [count, countText] = amount("Count");
    auto [doubled, doubleText] = amount("Double");
    auto [unlimited, unlimitedText] = amount("Unlimited");
    return root.AddComponent<UIRewardItem>(
        UIRewardItem::Parts{&count, &doubled, &unlimited, &countText, &doubleText, &unlimitedText});
}

Engine::RectTransform& Anchor(Engine::GameObject& parent, const char* name, Layout::Place place) {
    return *Layout::Node(parent, name, place).GetComponent<Engine::RectTransform>();
}
} // namespace

UIRewardAnimation::Parts UIRewardAnimation::Build(Engine::GameObject& screen) {
    using namespace Layout;
    Engine::GameObject& canvas = Fill(screen, "Overlay");
    Engine::GameObject& appear = Node(canvas, "Appear", Center({0, 0}));
    Parts parts;
    parts.canvas = &canvas;
    parts.appearPosition = appear.GetComponent<Engine::RectTransform>();
    for (std::size_t i = 0; i < SlotAt.size(); ++i)
        parts.appearPositions[i] = &Anchor(appear, "Slot", Center({0, 0}, SlotAt[i]));

    Engine::GameObject& group = Fill(canvas, "Items");
    std::vector<UIRewardItemGroup::Info> icons;
    using enum RewardType;
    for (const RewardType type : {Coin, Gem, Hint, TimerBooster, UnlimitedLife, NoAds, Life, Paint}) {
        const RewardLook look = LookOf(type);
        icons.emplace_back(type, RewardIcon(group, look.icon, look.disc));
    }
    parts.rewardItemGroup = &group.AddComponent<UIRewardItemGroup>(std::move(icons));

    // Where the counters sit: coins and lives in the header's left, gems beside them, boosters at the right.
    parts.defaultAbsorbentPosition = &Anchor(canvas, "ToDefault", Top({0, 0}, {0, -120}));
    parts.coinAbsorbentPosition = &Anchor(canvas, "ToCoin", TopLeft({0, 0}, {92, -92}));
    parts.gemAbsorbentPosition = &Anchor(canvas, "ToGem", TopLeft({0, 0}, {420, -92}));
    parts.livesAbsorbentPosition = &Anchor(canvas, "ToLives", TopLeft({0, 0}, {92, -92}));
    parts.hintAbsorbentPosition = &Anchor(canvas, "ToHint", TopRight({0, 0}, {-115, -110}));
    parts.timerAbsorbentPosition = &Anchor(canvas, "ToTimer", Top({0, 0}, {0, -110}));
    parts.paintAbsorbentPosition = &Anchor(canvas, "ToPaint", TopRight({0, 0}, {-115, -300}));
    PassPointers(screen);
    return parts;
}

} // namespace Game::UI
