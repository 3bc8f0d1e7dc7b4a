// The step reward: the free coins of the hour at the top, in green while they wait and behind a clock while they
// come back; below them the ladder of four rungs joined by connectors, each with its coins, its lock, its ad button
// or the check of a rung taken; at the foot the time until the ladder starts again.
#include "ui/hub/UIStepReward.h"

#include "data/Global.h"
#include "ui/Layout.h"
#include "ui/widgets/TextHug.h"

#include <fmt/format.h>

namespace Game::UI {

namespace {

using namespace Layout;
namespace Palette = Theme::Palette;

constexpr glm::vec2 RungSize{820, 170};
constexpr float RungPitch = 210;
constexpr float DiscX = -330;
constexpr float DiscSide = 104;

// The amount of a reward: the coin and "+n" beside it.
void Amount(Engine::GameObject& parent, Place place, int coins) {
    Engine::GameObject& row = Row(parent, "Amount", place, 14);
    IconImage(row, Icon::Coin, Center({76, 76}));
    Text(row, "Coins",
         {.place = Center({170, 90}), .size = Theme::Type::Title, .align = Engine::TextAlign::Left, .wrap = false})
        .SetText(fmt::format("+{}", coins));
}

// The connector that runs from a rung's disc down to the next one, filling from the top.
Engine::Image& Connector(Engine::GameObject& ladder, float y) {
    const Place place = Center({22, RungPitch}, {DiscX, y - RungPitch / 2});
    Panel(ladder, "Rail", place, Theme::Color(Palette::Plot)).SetRaycastTarget(false);
    Engine::Image& fill = Panel(ladder, "Connector", place, Theme::Color(Palette::Go));
    fill.SetRaycastTarget(false);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Vertical);
    fill.SetFillOrigin(Engine::FillOrigin::Top);
    fill.SetFillAmount(0);
    return fill;
}

UIStepRewardStep& Rung(Engine::GameObject& ladder, int step) {
    const float y = -RungPitch * static_cast<float>(step - 1);
    Engine::Image* connector = step < Global::StepReward::MaxStep ? &Connector(ladder, y) : nullptr;
    Engine::GameObject& rung = Node(ladder, fmt::format("Step{}", step), Center(RungSize, {0, y}));
    // The rung's number on a disc, covered by the green check once it is taken.
    Engine::GameObject& disc =
        Disc(rung, "Number", Center({DiscSide, DiscSide}, {DiscX, 0}), Theme::Color(Palette::Card)).GameObject();
    Text(disc, "Step", {.place = Center({DiscSide, DiscSide}), .size = Theme::Type::Body, .wrap = false})
        .SetText(fmt::format("{}", step));
    Engine::GameObject& check =
        Disc(rung, "Check", Center({DiscSide, DiscSide}, {DiscX, 0}), Theme::Color(Palette::Go)).GameObject();
    IconImage(check, Icon::Check, Center({64, 64}));
    Amount(rung, Center({300, 100}, {-70, 0}), Global::StepReward::GetCoin.at(static_cast<std::size_t>(step - 1)));
    const ButtonParts reward = Button(rung, "Reward",
                                      {.place = Center({250, Theme::Metric::SmallButtonHeight}, {250, 0}),
                                       .color = ButtonColor::Purple,
                                       .icon = Icon::Video,
                                       .label = false});
    Engine::GameObject& lock = Node(rung, "Lock", Center({250, 120}, {250, 0}));
    IconImage(lock, Icon::Lock, Center({84, 84}));
    return rung.AddComponent<UIStepRewardStep>(UIStepRewardStep::Parts{
        .lock = &lock,
        .rewardButton = &reward.button,
        .check = &check,
        .gauge = connector,
    });
}

} // namespace

UIStepReward::Parts UIStepReward::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, {960, 1580}, "STEP_REWARD_TITLE");
    UIAppButton& close = CloseButton(dialog.card);

    Engine::GameObject& free =
        Panel(dialog.card, "FreeReward", Top({820, 210}, {0, -180}), Theme::Color(Palette::Floor)).GameObject();
    Text(free, "Caption",
         {.place = TopLeft({360, 60}, {40, -18}),
          .key = "STEP_REWARD_FREE",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .align = Engine::TextAlign::Left,
          .wrap = false});
    Amount(free, Center({300, 100}, {-200, -20}), Global::StepReward::FreeCoin);
    const ButtonParts take = Button(free, "Free",
                                    {.place = Center({300, Theme::Metric::SmallButtonHeight + 10}, {220, 0}),
                                     .textKey = "STEP_REWARD_TAKE",
                                     .textSize = Theme::Type::Body});
    Engine::GameObject& lock = Node(free, "FreeLock", Center({300, 130}, {220, 0}));
    Engine::GameObject& wait = Row(lock, "Wait", Center({300, 100}), 12);
    IconImage(wait, Icon::Clock, Center({64, 64}));
    Engine::Label& freeTime = Text(wait, "Time",
                                   {.place = Center({210, 80}),
                                    .size = Theme::Type::Body,
                                    .color = Palette::InkSoft,
                                    .align = Engine::TextAlign::Left,
                                    .wrap = false});
    // The row centres the clock and the time together, not the clock and an empty box.
    wait.AddComponent<TextHug>(freeTime);

    Text(dialog.card, "LadderCaption",
         {.place = Top({820, 70}, {0, -420}),
          .key = "STEP_REWARD_LADDER",
          .size = Theme::Type::Small,
          .color = Palette::InkSoft,
          .wrap = false});
    Engine::GameObject& ladder = Node(dialog.card, "Ladder", Top(RungSize, {0, -510}));
    // The rungs' wells first, so that the connectors run over them and under the discs.
    for (int step = 1; step <= Global::StepReward::MaxStep; ++step)
        Panel(ladder, fmt::format("Well{}", step), Center(RungSize, {0, -RungPitch * static_cast<float>(step - 1)}),
              Theme::Color(Palette::Well))
            .SetRaycastTarget(false);
    std::array<Engine::Ref<UIStepRewardStep>, 4> steps;
    for (int step = 1; step <= Global::StepReward::MaxStep; ++step)
        steps.at(static_cast<std::size_t>(step - 1)) = &Rung(ladder, step);
    Engine::Label& stepTime = Text(
        dialog.card, "ResetTime",
        {.place = Bottom({820, 80}, {0, 70}), .size = Theme::Type::Small, .color = Palette::InkSoft, .wrap = false});
    return {
        .dialog = &dialog.dialog,
        .closeButton = &close,
        .freeButton = &take.button,
        .freeLock = &lock,
        .steps = steps,
        .freeResetTimeText = &freeTime,
        .stepResetTimeText = &stepTime,
    };
}

} // namespace Game::UI
