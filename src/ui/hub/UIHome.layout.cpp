// The home: settings at the top right with the step reward below it, the lives beside the coins when lives count,
// and along the bottom the house button, the big play button and the daily-challenge calendar.
#include "ui/hub/UIHome.h"

#include "ui/WidgetLayout.h"
#include "ui/widgets/SafeAreaFitter.h"

namespace Game::UI {

namespace {
namespace Palette = Theme::Palette;
// The height also sets that of the bottom bar and the play button, so the three stay level.
constexpr glm::vec2 Side{190, 200};
constexpr glm::vec2 Corner{150, 164};
constexpr float BarBottom = 170; // above the banner strip

// An icon-only button of the bottom bar or the corner.
Layout::ButtonParts IconButton(Engine::GameObject& parent, const std::string& name, Layout::Place place,
                               Layout::ButtonColor color, Icon icon) {
    return Layout::Button(parent, name, {.place = place, .color = color, .icon = icon, .label = false});
}

// Sticks out 22 units beyond the top right corner of the face.
Engine::GameObject& NewsBadge(Engine::GameObject& face) {
    return Layout::Badge(face, Layout::TopRight({76, 76}, {22, 22}));
}
} // namespace

UIHome::Parts UIHome::Build(Engine::GameObject& screen) {
    using namespace Layout;
    // All controls hang on this node instead of the screen, so the fitter moves them together,
    // clear of notches and rounded corners.
    Engine::GameObject& safe = Fill(screen, "Safe area");
    safe.AddComponent<SafeAreaFitter>();

    const ButtonParts settings =
        IconButton(safe, "Settings", TopRight(Corner, {-40, -30}), ButtonColor::Blue, Icon::Settings);

    // Settings ends 30 + 164 = 194 below the top, so starting at 230 leaves a gap of 36. The
    // button gets no icon of its own, because its face carries two looks, Free and Lock, which
    // UIHome switches.
    const ButtonParts step = Button(safe, "StepReward", {.place = TopRight(Corner, {-40, -230}), .label = false});
    Engine::GameObject& free = Fill(step.face, "Free");
    IconImage(free, Icon::Gift, Center({96, 96}));
    Engine::GameObject& lock = Fill(step.face, "Lock");
    IconImage(lock, Icon::Clock, Center({90, 90}));
    // Hangs from the button's lower edge: 60 high and moved down by 50, it overlaps the button by
    // 10. It ignores raycasts, so it takes no presses itself.
    Engine::Image& pill =
        Panel(step.button.GameObject(), "Time", Bottom({170, 60}, {0, -50}), Theme::Color(Palette::Ink));
    pill.SetRaycastTarget(false);
    Engine::Label& time =
        Text(pill.GameObject(), "Text",
             {.place = Center({150, 52}), .size = Theme::Type::Small, .color = Palette::White, .wrap = false});
    Engine::Image& count = Panel(step.face, "Count", TopLeft({66, 66}, {-20, 20}), Theme::Color(Palette::Warn));
    count.SetRaycastTarget(false);
    Engine::Label& countText =
        Text(count.GameObject(), "Text",
             {.place = Center({56, 56}), .size = Theme::Type::Small, .color = Palette::White, .wrap = false});

    LivesView& lives = Lives(safe, TopLeft({300, 104}, {40, -40}));

    // The three slots fill the width exactly: 190 + 560 + 190 plus two gaps of 30 is 1000.
    // Widening one means changing the bar as well.
    Engine::GameObject& bar = Row(safe, "Bar", Bottom({1000, Side.y}, {0, BarBottom}), 30);
    const ButtonParts upgrade = IconButton(bar, "Upgrade", Center(Side), ButtonColor::Orange, Icon::Sofa);
    Engine::GameObject& upgradeBadge = NewsBadge(upgrade.face);
    PlayButton& play = Play(bar, Center({560, Side.y}));
    // One slot of the row holds both calendar buttons, so swapping them leaves the house and play
    // buttons where they are.
    Engine::GameObject& daily = Node(bar, "Daily", Center(Side));
    const ButtonParts open = IconButton(daily, "Open", Center(Side), ButtonColor::Purple, Icon::Calendar);
    // Sits on the open button, so it disappears with it while the challenge is locked.
    Engine::GameObject& dailyBadge = NewsBadge(open.face);
    const ButtonParts locked = IconButton(daily, "Locked", Center(Side), ButtonColor::Purple, Icon::Calendar);
    IconImage(locked.face, Icon::Lock, {{80, 80}, {-10, 10}, {1, 0}});

    // The canvas is looked up, not added: the screen must already carry one, and UIHome shows and
    // hides everything by switching its object.
    return {
        .canvas = screen.GetComponent<Engine::Canvas>(),
        .playButton = &play,
        .upgradeButton = &upgrade.button,
        .dailyButton = &open.button,
        .dailyButtonDisable = &locked.button,
        .upgradeBadge = &upgradeBadge,
        .dailyBadge = &dailyBadge,
        .settingButton = &settings.button,
        .stepRewardButton = &step.button,
        .stepRewardFree = &free,
        .stepRewardLock = &lock,
        .stepRemainTimeText = &time,
        .stepRewardBadge = &count.GameObject(),
        .stepRewardBadgeText = &countText,
        .livesView = &lives,
    };
}

} // namespace Game::UI
